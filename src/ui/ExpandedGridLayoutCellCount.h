#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace Quillane {

class GridLayoutGroup;

// A grid of a given number of columns and rows whose cells share its rectangle; it pages nothing itself.
class ExpandedGridLayoutCellCount : public Component {
public:
    int colCount = 1;
    int rowCount = 1;
    int currentPage = 0;
    Ref<GridLayoutGroup> grid; // defaults to the grid on its own object

    Event<> OnChangePage;
    Event<> OnCellCountChange;

    int CellCount() const;
    int MaxPage() const;
    Vector2 cellSize() const { return _cellSize; }

    void Refresh();

protected:
    void Awake() override;
    void Update() override { Refresh(); }

private:
    Vector2 _cellSize;
    int _lastCellCount = 0;
    int lastPage = -1;
};

} // namespace Quillane
