#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace Quillane {

class GridLayoutGroup;

// A grid that fits as many cells of about `preferedSize` as its rectangle holds and shows one page of
// its children at a time.
class ExpandedGridLayout : public Component {
public:
    Vector2 preferedSize{100, 100};
    int currentPage = 0;
    Ref<GridLayoutGroup> grid; // defaults to the grid on its own object

    Event<> OnChangePage;
    Event<> OnCellCountChange;

    int CellCount() const { return _colCount * _rowCount; }
    int columnCount() const { return _colCount; }
    int rowCount() const { return _rowCount; }
    Vector2 cellSize() const { return _cellSize; }
    int MaxPage() const;

    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    Vector2 _cellSize;
    int _colCount = 1;
    int _rowCount = 1;
    int _lastCellCount = 0;
    int _lastPage = -1;
};

} // namespace Quillane
