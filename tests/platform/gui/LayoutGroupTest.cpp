/*
 * Checks where layout groups put their children and how large they make them. Rows, columns and
 * grids run from tables of cases: each test builds a group at the origin, adds children, forces a
 * rebuild and compares world rectangles. Since y points up, children that start at the top have
 * the larger y values. Separate tests cover children that a layout leaves out and a list that
 * takes its size from its content.
 */
#include "GuiFixture.h"
#include "platform/gui/ContentSizeFitter.h"
#include "platform/gui/GridLayoutGroup.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/LayoutElement.h"
#include "platform/gui/LayoutRebuilder.h"
#include "platform/gui/VerticalLayoutGroup.h"

namespace Quillane {
namespace {

// One row or column with its settings and the result expected from them. The control and expand
// flags are each applied to both axes.
struct LinearCase {
    std::string name;
    bool vertical;
    RectOffset padding;
    float spacing;
    TextAnchor alignment;
    bool control;
    bool expand;
    // Preferred sizes of the children (LayoutElement), in the group's main axis and across.
    std::vector<Vector2> preferred;
    // One rectangle per entry of preferred, in the same order, as the test reads both lists with
    // the same index.
    std::vector<Rect> expected; // world rectangles in a 300 x 100 group at the origin
};

class LinearLayout : public GuiFixture, public testing::WithParamInterface<LinearCase> {};

TEST_P(LinearLayout, PlacesChildren) {
    auto& c = GetParam();
    auto& group = Box(root(), "group", {0, 0, 300, 100});
    // The two branches give pointers to different classes, so one is cast to the shared base to
    // give the conditional a common type. The settings below are then written once for both
    // directions.
    HorizontalOrVerticalLayoutGroup* layout =
        c.vertical ? static_cast<HorizontalOrVerticalLayoutGroup*>(
                         &group.gameObject().AddComponent<VerticalLayoutGroup>())
                   : &group.gameObject().AddComponent<HorizontalLayoutGroup>();
    layout->SetPadding(c.padding);
    layout->SetSpacing(c.spacing);
    layout->SetChildAlignment(c.alignment);
    layout->SetChildControl(c.control, c.control);
    layout->SetChildForceExpand(c.expand, c.expand);
    std::vector<RectTransform*> children;
    for (size_t i = 0; i < c.preferred.size(); ++i) {
        // x is the width and y the height, for columns as well as rows. The box itself gets the
        // same size as the preferred one, so the case without child control can expect the same
        // rectangles as the first case.
        auto& child = Box(group, "child" + std::to_string(i), {0, 0, c.preferred[i].x, c.preferred[i].y});
        child.gameObject().AddComponent<LayoutElement>().SetPreferredSize(c.preferred[i].x, c.preferred[i].y);
        children.push_back(&child);
    }
    // Runs the layout at once, without a frame, so the rectangles can be read straight after.
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    for (size_t i = 0; i < children.size(); ++i) {
        // Adds the child's index to a failure message, as the checks are the same lines for each
        // child.
        SCOPED_TRACE(i);
        Rect r = children[i]->worldRect();
        EXPECT_NEAR(r.x, c.expected[i].x, 1e-3f);
        EXPECT_NEAR(r.y, c.expected[i].y, 1e-3f);
        EXPECT_NEAR(r.width, c.expected[i].width, 1e-3f);
        EXPECT_NEAR(r.height, c.expected[i].height, 1e-3f);
    }
}

// Expanding shares the spare width equally: 300 - 20 - 50 - 70 leaves 160, so the children get 50
// + 80 and 70 + 80. When 400 is wanted and 300 is there, both shrink from 200 to 150. Centred with
// padding, two 50s in 280 leave 180, so the first starts at 10 + 90 = 100. In a column the third
// padding value is the top one: 100 - 10 - 20 puts the first child at y 70, and the next at 70 - 5
// - 30 = 35.
INSTANTIATE_TEST_SUITE_P(Cases, LinearLayout,
                         testing::Values(LinearCase{"RowPreferredSizesFromTheLeft",
                                                    false,
                                                    {},
                                                    10,
                                                    TextAnchor::UpperLeft,
                                                    true,
                                                    false,
                                                    {{50, 40}, {70, 30}},
                                                    {{0, 60, 50, 40}, {60, 70, 70, 30}}},
                                         LinearCase{"RowPaddedCentred",
                                                    false,
                                                    {10, 10, 5, 5},
                                                    0,
                                                    TextAnchor::MiddleCenter,
                                                    true,
                                                    false,
                                                    {{50, 40}, {50, 40}},
                                                    {{100, 30, 50, 40}, {150, 30, 50, 40}}},
                                         LinearCase{"RowRightAligned",
                                                    false,
                                                    {},
                                                    0,
                                                    TextAnchor::LowerRight,
                                                    true,
                                                    false,
                                                    {{50, 40}},
                                                    {{250, 0, 50, 40}}},
                                         LinearCase{"RowExpandShares",
                                                    false,
                                                    {},
                                                    20,
                                                    TextAnchor::UpperLeft,
                                                    true,
                                                    true,
                                                    {{50, 40}, {70, 30}},
                                                    {{0, 0, 130, 100}, {150, 0, 150, 100}}},
                                         LinearCase{"RowNotControlledKeepsSizes",
                                                    false,
                                                    {},
                                                    10,
                                                    TextAnchor::UpperLeft,
                                                    false,
                                                    false,
                                                    {{50, 40}, {70, 30}},
                                                    {{0, 60, 50, 40}, {60, 70, 70, 30}}},
                                         LinearCase{"RowTooNarrowShrinksToMinimum",
                                                    false,
                                                    {},
                                                    0,
                                                    TextAnchor::UpperLeft,
                                                    true,
                                                    false,
                                                    {{200, 10}, {200, 10}},
                                                    {{0, 90, 150, 10}, {150, 90, 150, 10}}},
                                         LinearCase{"ColumnFromTheTop",
                                                    true,
                                                    {0, 0, 10, 0},
                                                    5,
                                                    TextAnchor::UpperLeft,
                                                    true,
                                                    false,
                                                    {{100, 20}, {80, 30}},
                                                    {{0, 70, 100, 20}, {0, 35, 80, 30}}},
                                         LinearCase{"ColumnBottomCentred",
                                                    true,
                                                    {},
                                                    0,
                                                    TextAnchor::LowerCenter,
                                                    true,
                                                    false,
                                                    {{100, 20}, {80, 30}},
                                                    {{100, 30, 100, 20}, {110, 0, 80, 30}}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(GuiFixture, LayoutSkipsInactiveAndIgnoredChildren) {
    auto& group = Box(root(), "group", {0, 0, 300, 100});
    auto& layout = group.gameObject().AddComponent<HorizontalLayoutGroup>();
    layout.SetChildForceExpand(false, false);
    // With control and expansion off, the boxes keep their width of 50 and the positions depend
    // only on which children are counted.
    layout.SetChildControl(false, false);
    auto& a = Box(group, "a", {0, 0, 50, 50});
    // The two children to leave out stand between a and b on purpose: if either still took a
    // place, b would be pushed past 50.
    auto& hidden = Box(group, "hidden", {0, 0, 50, 50});
    auto& ignored = Box(group, "ignored", {123, 0, 50, 50});
    auto& b = Box(group, "b", {0, 0, 50, 50});
    hidden.gameObject().SetActive(false);
    ignored.gameObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_FLOAT_EQ(a.worldRect().x, 0);
    // b follows a directly, at 0 + 50.
    EXPECT_FLOAT_EQ(b.worldRect().x, 50);
    // An ignored child is not just left out of the sums, it also stays where it was put.
    EXPECT_FLOAT_EQ(ignored.worldRect().x, 123);
}

// One way of filling a grid: what limits the columns or rows, the corner and direction the cells
// start from, and where the whole block sits. Positions are listed in child order, not in reading
// order on the screen.
struct GridCase {
    std::string name;
    GridLayoutGroup::Constraint constraint;
    int count;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::StartAxis axis;
    TextAnchor alignment;
    std::vector<Vector2> positions; // world bottom-left of each child in a 250 x 200 grid
};

class GridLayout : public GuiFixture, public testing::WithParamInterface<GridCase> {};

// Places four cells with the same cell size, spacing and padding in each case, so a step from one
// cell to the next is 50 + 10 across and 40 + 20 down.
TEST_P(GridLayout, PlacesCells) {
    auto& c = GetParam();
    auto& group = Box(root(), "grid", {0, 0, 250, 200});
    auto& grid = group.gameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({50, 40});
    grid.SetSpacing({10, 20});
    // Left and right take 5 each, top and bottom 10 each, which leaves 240 x 180 for the cells.
    grid.SetPadding({5, 5, 10, 10});
    grid.SetConstraint(c.constraint);
    // Two columns or two rows, as the constraint says; the flexible case still expects four cells
    // side by side.
    grid.SetConstraintCount(2);
    grid.SetStartCorner(c.corner);
    grid.SetStartAxis(c.axis);
    grid.SetChildAlignment(c.alignment);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 4; ++i)
        cells.push_back(&Box(group, "cell" + std::to_string(i), {0, 0, 1, 1}));
    // The cells start as 1 x 1 boxes, so the 50 x 40 checked below can only come from the grid.
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        Rect r = cells[i]->worldRect();
        EXPECT_NEAR(r.x, c.positions[i].x, 1e-3f);
        EXPECT_NEAR(r.y, c.positions[i].y, 1e-3f);
        EXPECT_NEAR(r.width, 50, 1e-3f);
        EXPECT_NEAR(r.height, 40, 1e-3f);
    }
}

using Constraint = GridLayoutGroup::Constraint;
using Corner = GridLayoutGroup::Corner;
using StartAxis = GridLayoutGroup::StartAxis;

// The first cell at the upper left has its bottom at 200 - 10 - 40 = 150, the next row at 90. The
// start corner changes the order of the cells and not the place of the block: from the lower
// right, the first cell takes (65, 90) and the last (5, 150). Centred, the 110 x 100 block leaves
// 130 x 80 spare, so it begins at x 5 + 65 = 70 and its top row at y 200 - 10 - 40 - 40 = 110.
INSTANTIATE_TEST_SUITE_P(Cases, GridLayout,
                         testing::Values(
                             // Four columns fit in 250 - 10 of padding: one row.
                             GridCase{"FlexibleOneRow",
                                      Constraint::Flexible,
                                      4,
                                      Corner::UpperLeft,
                                      StartAxis::Horizontal,
                                      TextAnchor::UpperLeft,
                                      {{5, 150}, {65, 150}, {125, 150}, {185, 150}}},
                             GridCase{"TwoColumns",
                                      Constraint::FixedColumnCount,
                                      4,
                                      Corner::UpperLeft,
                                      StartAxis::Horizontal,
                                      TextAnchor::UpperLeft,
                                      {{5, 150}, {65, 150}, {5, 90}, {65, 90}}},
                             GridCase{"TwoRowsFilledDown",
                                      Constraint::FixedRowCount,
                                      4,
                                      Corner::UpperLeft,
                                      StartAxis::Vertical,
                                      TextAnchor::UpperLeft,
                                      {{5, 150}, {5, 90}, {65, 150}, {65, 90}}},
                             GridCase{"FromLowerRight",
                                      Constraint::FixedColumnCount,
                                      4,
                                      Corner::LowerRight,
                                      StartAxis::Horizontal,
                                      TextAnchor::UpperLeft,
                                      {{65, 90}, {5, 90}, {65, 150}, {5, 150}}},
                             GridCase{"Centred",
                                      Constraint::FixedColumnCount,
                                      4,
                                      Corner::UpperLeft,
                                      StartAxis::Horizontal,
                                      TextAnchor::MiddleCenter,
                                      {{70, 110}, {130, 110}, {70, 50}, {130, 50}}}),
                         [](const auto& info) { return info.param.name; });

// The vertical group works out the preferred size from its children and the fitter applies it to
// the same object, replacing the 10 x 10 it was made with.
TEST_F(GuiFixture, SizeFitterTakesTheSizeOfALayoutsChildren) {
    auto& list = Box(root(), "list", {0, 0, 10, 10});
    auto& layout = list.gameObject().AddComponent<VerticalLayoutGroup>();
    layout.SetSpacing(5);
    layout.SetPadding({2, 2, 3, 3});
    auto& fitter = list.gameObject().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // The widths are 80, 90 and 100, so that a result taken from the first child or from the sum
    // would differ from the widest.
    for (int i = 0; i < 3; ++i)
        Box(list, "item", {0, 0, 1, 1})
            .gameObject()
            .AddComponent<LayoutElement>()
            .SetPreferredSize(80 + 10 * i, 20);
    // The fitter is reached through the canvas layout here, not through a rebuild of the list
    // alone.
    canvas->UpdateLayout();
    // Across a column the widest child counts: 100 + 2 + 2 = 104. Along it the heights add up with
    // two gaps and the padding: 60 + 10 + 6 = 76.
    EXPECT_EQ(list.size(), (Vector2{104, 3 * 20 + 2 * 5 + 6}));
}

} // namespace
} // namespace Quillane
