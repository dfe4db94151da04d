/*
 * Places children in cells of equal size and reports the room they need. SpanOf turns a number of
 * cells into a length, which both the size queries and SetLayout build on. Without a constraint,
 * the preferred height depends on the columns that fit the current width, so the width has to be
 * settled first.
 */
#include "platform/gui/GridLayoutGroup.h"

#include "platform/gui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Quillane {

namespace {

// Rounds up: 7 children in rows of 3 need (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}

float Along(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

} // namespace

// There is one gap fewer than there are cells, so one spacing comes off: 3 cells of 100 with
// spacing 10 take 110 * 3 - 10 = 320, plus padding.
float GridLayoutGroup::SpanOf(int axis, int cells) const {
    return paddingAlong(axis) + (Along(_cellSize, axis) + Along(_spacing, axis)) * float(cells) -
           Along(_spacing, axis);
}

int GridLayoutGroup::ColumnsThatFit() const {
    float step = _cellSize.x + _spacing.x;
    if (step <= 0) return INT_MAX;
    // The extra spacing stands in for the gap the last cell lacks: a width of 320 without padding
    // gives 330 / 110 = 3 columns. The 0.001 keeps rounding from losing a column that fits
    // exactly, and a width too small for one still gives 1.
    return std::max(1, int(std::floor((ownSize(0) - padding().horizontal() + _spacing.x + 0.001f) / step)));
}

float GridLayoutGroup::minSize(int axis) {
    int count = int(rectChildren().size());
    if (axis == 0) {
        int columns = _constraint == Constraint::FixedColumnCount ? _constraintCount
                      : _constraint == Constraint::FixedRowCount  ? CeilDiv(count, _constraintCount)
                                                                  : 1;
        return SpanOf(0, columns);
    }
    return preferredSize(1);
}

float GridLayoutGroup::preferredSize(int axis) {
    int count = int(rectChildren().size());
    if (axis == 0) {
        // An unconstrained grid prefers to be about square: 10 children ask for 4 columns.
        int columns = _constraint == Constraint::FixedColumnCount ? _constraintCount
                      : _constraint == Constraint::FixedRowCount  ? CeilDiv(count, _constraintCount)
                                                                  : int(std::ceil(std::sqrt(float(count))));
        return SpanOf(0, columns);
    }
    int rows = _constraint == Constraint::FixedColumnCount ? CeilDiv(count, _constraintCount)
               : _constraint == Constraint::FixedRowCount  ? _constraintCount
                                                           : CeilDiv(count, ColumnsThatFit());
    return SpanOf(1, rows);
}

void GridLayoutGroup::SetLayout() {
    auto children = rectChildren();
    int count = int(children.size());
    if (count == 0) return;
    int columns = 1, rows = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        columns = _constraintCount;
        rows = std::max(1, CeilDiv(count, columns));
    } else if (_constraint == Constraint::FixedRowCount) {
        rows = _constraintCount;
        columns = std::max(1, CeilDiv(count, rows));
    } else {
        columns = ColumnsThatFit();
        float stepY = _cellSize.y + _spacing.y;
        rows = stepY <= 0
                   ? INT_MAX
                   : std::max(1, int(std::floor((ownSize(1) - padding().vertical() + _spacing.y + 0.001f) /
                                                stepY)));
    }
    bool horizontal = _startAxis == StartAxis::Horizontal;
    int perMainAxis = std::max(1, horizontal ? columns : rows);
    // Only occupied cells count for alignment: 2 children in a row with room for 5 are placed as a
    // block 2 columns wide.
    int usedColumns =
        horizontal ? std::clamp(columns, 1, count) : std::clamp(CeilDiv(count, perMainAxis), 1, columns);
    int usedRows = horizontal ? std::clamp(CeilDiv(count, perMainAxis), 1, rows) : std::clamp(rows, 1, count);
    float startX = GetStartOffset(0, SpanOf(0, usedColumns) - paddingAlong(0));
    float startY = GetStartOffset(1, SpanOf(1, usedRows) - paddingAlong(1));
    bool fromRight = _startCorner == Corner::UpperRight || _startCorner == Corner::LowerRight;
    bool fromBottom = _startCorner == Corner::LowerLeft || _startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        // With 3 cells to a row, child 7 lands at x = 1, y = 2; a vertical start axis swaps the
        // roles.
        int x = horizontal ? i % perMainAxis : i / perMainAxis;
        int y = horizontal ? i / perMainAxis : i % perMainAxis;
        if (fromRight) x = usedColumns - 1 - x;
        if (fromBottom) y = usedRows - 1 - y;
        SetChildAlongAxis(*children[size_t(i)], 0, startX + (_cellSize.x + _spacing.x) * float(x),
                          _cellSize.x);
        SetChildAlongAxis(*children[size_t(i)], 1, startY + (_cellSize.y + _spacing.y) * float(y),
                          _cellSize.y);
    }
}

} // namespace Quillane
