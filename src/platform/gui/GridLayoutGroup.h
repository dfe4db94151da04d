#pragma once

#include "platform/core/Math.h"
#include "platform/gui/LayoutGroup.h"

namespace Quillane {

// Children in cells of one size, filled row by row (or column by column) from a start corner.
// Without a constraint as many cells fit across as the width allows.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { _cellSize = size; }
    Vector2 spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { _spacing = spacing; }
    void SetStartCorner(Corner corner) { _startCorner = corner; }
    void SetStartAxis(StartAxis axis) { _startAxis = axis; }
    Constraint constraint() const { return _constraint; }
    void SetConstraint(Constraint constraint) { _constraint = constraint; }
    int constraintCount() const { return _constraintCount; }
    // At least 1.
    void SetConstraintCount(int count) { _constraintCount = count < 1 ? 1 : count; }

    void SetLayout() override;
    float minSize(int axis) override;
    float preferredSize(int axis) override;

private:
    float SpanOf(int axis, int cells) const;
    int ColumnsThatFit() const;

    Vector2 _cellSize{100, 100};
    Vector2 _spacing{0, 0};
    Corner _startCorner = Corner::UpperLeft;
    StartAxis _startAxis = StartAxis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

} // namespace Quillane
