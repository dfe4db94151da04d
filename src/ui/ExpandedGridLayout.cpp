/*
 * Refits the grid to its rectangle on enabling and on each Update, so a new size or currentPage
 * takes effect at the next Refresh. The counts come first there, because the visible children, the
 * cell size and the events depend on them.
 */
#include "ui/ExpandedGridLayout.h"

#include "platform/gui/GridLayoutGroup.h"
#include "platform/gui/RectTransform.h"
#include "ui/GridPaging.h"

#include <algorithm>

namespace Quillane {

void ExpandedGridLayout::Awake() {
    if (!grid) grid = GetComponent<GridLayoutGroup>();
}

int ExpandedGridLayout::MaxPage() const {
    return grid ? GridPaging::PageCount(grid->transform().childCount(), CellCount()) : 0;
}

void ExpandedGridLayout::Refresh() {
    auto* own = dynamic_cast<RectTransform*>(&transform());
    if (!own || !grid) return;
    const Vector2 size = own->rect().size();
    const float cellX = preferedSize.x > 0.0f ? preferedSize.x : 1.0f;
    const float cellY = preferedSize.y > 0.0f ? preferedSize.y : 1.0f;
    // A width of 250 with preferred cells of 100 gives 2.5, rounded to 2 columns.
    _colCount = std::max(1, GridPaging::RoundHalfToEven(size.x / cellX));
    _rowCount = std::max(1, GridPaging::RoundHalfToEven(size.y / cellY));
    const int cellCount = CellCount();

    Transform& cells = grid->transform();
    // Page 2 with 6 cells shows children 12 to 17.
    const int first = currentPage * cellCount;
    for (int i = 0; i < cells.childCount(); ++i)
        cells.GetChild(i).gameObject().SetActive(i >= first && i < first + cellCount);

    _cellSize = GridPaging::FitCells(*grid, size, _colCount, _rowCount);
    // The starting values 0 and -1 make the first Refresh raise both events when it opens on page
    // 0.
    if (cellCount != _lastCellCount) {
        _lastCellCount = cellCount;
        OnCellCountChange.Invoke();
    }
    if (currentPage != _lastPage) {
        _lastPage = currentPage;
        OnChangePage.Invoke();
    }
}

} // namespace Quillane
