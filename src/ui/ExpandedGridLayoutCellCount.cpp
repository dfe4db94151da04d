/*
 * Fits a fixed number of columns and rows to the rectangle each frame and raises an event when the
 * cell count or currentPage has changed. The page is only watched here; no child is shown or
 * hidden.
 */
#include "ui/ExpandedGridLayoutCellCount.h"

#include "platform/gui/GridLayoutGroup.h"
#include "platform/gui/RectTransform.h"
#include "ui/GridPaging.h"

#include <algorithm>

namespace Quillane {

void ExpandedGridLayoutCellCount::Awake() {
    if (!grid) grid = GetComponent<GridLayoutGroup>();
}

int ExpandedGridLayoutCellCount::CellCount() const {
    // Taken as at least 1, as in FitCells, so both agree on the grid.
    return std::max(colCount, 1) * std::max(rowCount, 1);
}

int ExpandedGridLayoutCellCount::MaxPage() const {
    return grid ? GridPaging::PageCount(grid->transform().childCount(), CellCount()) : 0;
}

void ExpandedGridLayoutCellCount::Refresh() {
    auto* own = dynamic_cast<RectTransform*>(&transform());
    if (!own || !grid) return;
    _cellSize = GridPaging::FitCells(*grid, own->rect().size(), colCount, rowCount);
    if (const int cellCount = CellCount(); cellCount != _lastCellCount) {
        // Stored before the event, so a handler that calls Refresh does not raise it again.
        _lastCellCount = cellCount;
        OnCellCountChange.Invoke();
    }
    if (currentPage != lastPage) {
        lastPage = currentPage;
        OnChangePage.Invoke();
    }
}

} // namespace Quillane
