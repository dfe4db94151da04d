#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quillane {

class ExpandedGridLayoutCellCount;
class MenuCellView;
class RectTransform;
class SelectedOffSet;
struct TerrierBackgroundList;

// The backgrounds menu's grid: a cell per landscape, then locked cells so that the rows are full and
// there are never fewer than six; a tap on a landscape's cell puts it behind the burrow.
class BackgroundListView : public Component {
public:
    static constexpr int MinimumCells = 6;

    std::shared_ptr<const TerrierBackgroundList> list;
    Ref<ExpandedGridLayoutCellCount> grid;
    // Makes one cell under the grid (the scene's look).
    std::function<MenuCellView&(RectTransform& grid)> menuCellTemplate;
    Texture lockedIcon;
    Ref<SelectedOffSet> selection;
    std::vector<Ref<MenuCellView>> cells;
    bool initalized = false;

    // How many cells a grid of that many cells a row shows for that many landscapes.
    static int CellsFor(int gridCellCount, int backgrounds);

    void BuildCells();
    void Refresh();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Choose(int index, MenuCellView& cell);
    int BackgroundCount() const;

    Subscription _cellCountChanged = 0;
};

} // namespace Quillane
