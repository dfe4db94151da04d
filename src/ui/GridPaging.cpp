/*
 * Holds the arithmetic the paged grids share; only FitCells changes anything, writing its result
 * into the grid.
 */
#include "ui/GridPaging.h"

#include "platform/gui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace Quillane::GridPaging {

int RoundHalfToEven(float value) {
    const float floor = std::floor(value);
    const float fraction = value - floor;
    int rounded = static_cast<int>(floor);
    // On an exact half only an odd floor moves up, which holds below zero too: -2.5 has floor -3
    // and gives -2.
    if (fraction > 0.5f || (fraction == 0.5f && rounded % 2 != 0)) ++rounded;
    return rounded;
}

Vector2 FitCells(GridLayoutGroup& grid, Vector2 area, int columns, int rows) {
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    const Vector2 spacing = grid.spacing();
    // Three columns have two gaps: a width of 320 with spacing 10 leaves 300, so 100 per cell.
    const Vector2 cell{(area.x - spacing.x * static_cast<float>(columns - 1)) / static_cast<float>(columns),
                       (area.y - spacing.y * static_cast<float>(rows - 1)) / static_cast<float>(rows)};
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(columns);
    grid.SetCellSize(cell);
    return cell;
}

int PageCount(int children, int cellCount) {
    if (children <= 0 || cellCount <= 0) return 0;
    return (children + cellCount - 1) / cellCount;
}

} // namespace Quillane::GridPaging
