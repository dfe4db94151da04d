#pragma once

#include "platform/core/Math.h"

namespace Quillane {

class GridLayoutGroup;
class RectTransform;

// Shared by the paged grids.
namespace GridPaging {

// Round half to even: 2.5 gives 2, 3.5 gives 4.
int RoundHalfToEven(float value);

// Gives the grid `columns` fixed columns and cells that share `area` (spacing included) into
// columns × rows; both counts are taken as at least 1. Returns the cell size.
Vector2 FitCells(GridLayoutGroup& grid, Vector2 area, int columns, int rows);

// ceiling(children ÷ cellCount); 0 without children or cells.
int PageCount(int children, int cellCount);

} // namespace GridPaging
} // namespace Quillane
