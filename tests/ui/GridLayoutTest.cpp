/*
 * Checks how a grid is cut into pages: first the rounding and page arithmetic of GridPaging alone,
 * then two layout components on a live object. GridTest builds an inactive grid with its cells, so
 * a test can add a layout, set its fields and subscribe to its events before activating it. The
 * tests then read the layout's counts, the cell size that reached the GridLayoutGroup and the
 * cells' active flags.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/gui/GridLayoutGroup.h"
#include "platform/gui/RectTransform.h"
#include "ui/ExpandedGridLayout.h"
#include "ui/ExpandedGridLayoutCellCount.h"
#include "ui/GridPaging.h"

#include <gtest/gtest.h>

namespace Quillane {
namespace {

TEST(GridPaging, RoundsHalfToEven) {
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; 1.8 and 2.4 are no ties and
    // go to the nearest number.
    const std::pair<float, int> cases[] = {{2.5f, 2}, {3.5f, 4}, {1.8f, 2}, {0.5f, 0},
                                           {1.5f, 2}, {2.4f, 2}, {0.0f, 0}};
    for (auto [value, expected] : cases)
        EXPECT_EQ(GridPaging::RoundHalfToEven(value), expected) << value;
}

TEST(GridPaging, PageCountGuardsEmptyGrids) {
    // A partly filled page counts as a page: 5 children at 4 cells need 2. Zero cells give 0 pages
    // instead of a division by zero.
    const struct {
        int children, cells, pages;
    } cases[] = {{0, 4, 0}, {1, 4, 1}, {4, 4, 1}, {5, 4, 2}, {3, 0, 0}, {0, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(GridPaging::PageCount(c.children, c.cells), c.pages) << c.children << "/" << c.cells;
}

class GridTest : public ::testing::Test {
protected:
    GameObject& MakeGrid(Vector2 size, int children) {
        GameObject& object = GameObject::CreateWithTransform<RectTransform>("Grid");
        object.SetActive(false);
        auto& rect = static_cast<RectTransform&>(object.transform());
        rect.SetSizeDelta(size);
        grid = &object.AddComponent<GridLayoutGroup>();
        grid->SetSpacing({10, 20});
        for (int i = 0; i < children; ++i) {
            GameObject& cell = GameObject::CreateWithTransform<RectTransform>("Cell " + std::to_string(i));
            cell.transform().SetParent(&object.transform(), false);
            // Kept in child order, so with four cells a page cells[4] is the first one of the
            // second page.
            cells.push_back(&cell);
        }
        return object;
    }
    int Visible() const {
        int visible = 0;
        for (auto* cell : cells)
            visible += cell->activeSelf() ? 1 : 0;
        return visible;
    }

    Engine engine;
    GridLayoutGroup* grid = nullptr;
    std::vector<GameObject*> cells;
};

TEST_F(GridTest, ExpandedGridFitsCellsAndShowsOnePage) {
    GameObject& object = MakeGrid({250, 180}, 7);
    auto& layout = object.AddComponent<ExpandedGridLayout>();
    int cellCountChanges = 0, pageChanges = 0;
    layout.OnCellCountChange.Subscribe([&] { ++cellCountChanges; });
    layout.OnChangePage.Subscribe([&] { ++pageChanges; });
    object.SetActive(true);

    EXPECT_EQ(layout.columnCount(), 2); // 2.5 rounds to 2
    EXPECT_EQ(layout.rowCount(), 2);    // 1.8 rounds to 2
    EXPECT_EQ(layout.CellCount(), 4);
    EXPECT_EQ(layout.MaxPage(), 2);
    EXPECT_EQ(grid->constraint(), GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(grid->constraintCount(), 2);
    EXPECT_FLOAT_EQ(grid->cellSize().x, (250 - 10) / 2.0f);
    EXPECT_FLOAT_EQ(grid->cellSize().y, (180 - 20) / 2.0f);
    EXPECT_EQ(Visible(), 4);
    EXPECT_TRUE(cells[3]->activeSelf());
    EXPECT_FALSE(cells[4]->activeSelf());

    // Pages count from 0, so page 1 holds cells 4 to 6 and leaves its last place empty.
    layout.currentPage = 1;
    engine.Step(0.1);
    EXPECT_EQ(Visible(), 3);
    EXPECT_TRUE(cells[4]->activeSelf());
    EXPECT_FALSE(cells[0]->activeSelf());
    engine.Step(0.1);
    EXPECT_EQ(cellCountChanges, 1);
    EXPECT_EQ(pageChanges, 2);
}

TEST_F(GridTest, ExpandedGridSmallerThanOneCellStillHasOne) {
    GameObject& object = MakeGrid({30, 20}, 0);
    auto& layout = object.AddComponent<ExpandedGridLayout>();
    object.SetActive(true);
    // On the scale that makes 250 × 180 come to 2.5 × 1.8 cells, this grid is 0.3 × 0.2; both
    // round to 0 and are raised to 1.
    EXPECT_EQ(layout.CellCount(), 1);
    EXPECT_EQ(layout.MaxPage(), 0);
}

TEST_F(GridTest, CellCountGridTakesItsCountsAsAtLeastOne) {
    GameObject& object = MakeGrid({300, 200}, 5);
    auto& layout = object.AddComponent<ExpandedGridLayoutCellCount>();
    layout.colCount = 0;
    layout.rowCount = 2;
    object.SetActive(true);
    engine.Step(0.1);
    // One column by two rows makes 2 cells, and 5 children need 3 such pages. A single column has
    // no gap to subtract, so it gets the full 300.
    EXPECT_EQ(layout.CellCount(), 2);
    EXPECT_EQ(layout.MaxPage(), 3);
    EXPECT_FLOAT_EQ(grid->cellSize().x, 300.0f);
    EXPECT_FLOAT_EQ(grid->cellSize().y, (200 - 20) / 2.0f);
    EXPECT_EQ(Visible(), 5); // it pages nothing itself
}

} // namespace
} // namespace Quillane
