// The burrow's backgrounds menu: how many cells, the locked ones, choosing a landscape, and the one
// kept from an earlier visit.

#include "../avatar/AvatarFixture.h"

#include "app/ContentPicture.h"
#include "app/ShellUi.h"
#include "burrow/BackgroundListView.h"
#include "burrow/MenuCellView.h"
#include "burrow/SelectedOffSet.h"
#include "burrow/TerrierBackground.h"
#include "burrow/TerrierBackgroundHandler.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/GridLayoutGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/io/SettingsStore.h"
#include "ui/ExpandedGridLayoutCellCount.h"

namespace Quillane {
namespace {

// The table expects the larger of six and the number of landscapes, rounded up to whole rows: 4 a
// row with 7 landscapes needs 8 cells, and 5 a row with 6 needs 10. A row length of 0 still has to
// give 6, so it can't be used as a plain divisor.
TEST(BackgroundCells, FillTheRowsAndAreNeverFewerThanSix) {
    const struct {
        int gridCells, backgrounds, cells;
    } cases[] = {{3, 1, 6}, {0, 1, 6}, {3, 0, 6}, {4, 7, 8}, {3, 9, 9}, {5, 6, 10}, {1, 8, 8}};
    for (const auto& c : cases)
        EXPECT_EQ(BackgroundListView::CellsFor(c.gridCells, c.backgrounds), c.cells)
            << c.gridCells << " a row, " << c.backgrounds << " landscapes";
}

class BackgroundListViewTest : public AvatarFixture {
protected:
    // The menu's grid of three cells a row over a list of `count` landscapes, and the handler behind.
    BackgroundListView& Open(int count) {
        // Held by shared_ptr and captured by value below, so the list outlives this call for as
        // long as the callback holds it.
        auto list = std::make_shared<TerrierBackgroundList>();
        for (int i = 0; i < count; ++i) {
            TerrierBackground background;
            background.name = "Paysage" + std::to_string(i);
            background.menuIcon = "UI/Memory/background";
            background.backgroundTemplate = "UI/Memory/background";
            background.unlocked = true;
            list->backgrounds.push_back(background);
        }
        // Set before AvatarFixture::Open, because the objects it creates are looked up as soon as
        // that call and the short Run are over.
        extraScene = [this, list](Scene& scene) {
            // The landscapes built behind are children of this object, which is what BuiltBehind
            // counts.
            GameObject::Create("Handler", scene).AddComponent<TerrierBackgroundHandler>();
            RectTransform& canvas = ShellUi::CreateCanvas(scene, "Menu");
            RectTransform& gridRect = ShellUi::CreateRect(canvas, "Grid", {300, 0}, {480, 360});
            GameObject& gridObject = gridRect.gameObject();
            gridObject.AddComponent<GridLayoutGroup>();
            ExpandedGridLayoutCellCount& cellCount = gridObject.AddComponent<ExpandedGridLayoutCellCount>();
            cellCount.colCount = 3;
            cellCount.rowCount = 2;
            BackgroundListView& view = gridObject.AddComponent<BackgroundListView>();
            view.list = list;
            view.grid = cellCount;
            view.lockedIcon = LoadContentPicture("UI/LevelMenu/lock", 64, 64);
            view.selection = gridObject.AddComponent<SelectedOffSet>();
            // Each cell gets its image, button and canvas group here; the tests read the first two
            // through view.cells.
            view.menuCellTemplate = [](RectTransform& grid) -> MenuCellView& {
                RectTransform& cell = ShellUi::CreateRect(grid, "Cell", {}, {140, 140});
                GameObject& object = cell.gameObject();
                MenuCellView& view = object.AddComponent<MenuCellView>();
                view.image = object.AddComponent<Image>();
                view.button = object.AddComponent<Button>();
                view.canvasGroup = object.AddComponent<CanvasGroup>();
                return view;
            };
        };
        AvatarFixture::Open({.enablePhysics = false});
        Run(0.1);
        return *GameObject::FindObjectOfType<BackgroundListView>();
    }
    // A locked cell and the cell already chosen are both non-interactable, so neither is counted;
    // empty slots and cells without a button are skipped too.
    static int Usable(const BackgroundListView& view) {
        int usable = 0;
        for (const auto& cell : view.cells)
            usable += cell && cell->button && cell->button->interactable() ? 1 : 0;
        return usable;
    }
    static int BuiltBehind() {
        return GameObject::FindObjectOfType<TerrierBackgroundHandler>()->transform().childCount();
    }
};

TEST_F(BackgroundListViewTest, OneLandscapeShowsSixCellsOneOfThemUsableAndMarked) {
    BackgroundListView& view = Open(1);
    ASSERT_EQ(view.cells.size(), 6u);
    // The one landscape is the chosen one: marked, so not tappable; the five others are padlocks.
    EXPECT_EQ(Usable(view), 0);
    EXPECT_EQ(view.cells[0]->image->color(), SelectedOffSet::SelectedColor);
    // Cells 1 to 5 have no landscape behind them, yet their image must stay enabled, since it
    // shows the padlock.
    for (std::size_t i = 1; i < view.cells.size(); ++i) {
        EXPECT_TRUE(view.cells[i]->image->enabled());
        EXPECT_TRUE(view.cells[i]->image->preserveAspect());
        EXPECT_FALSE(view.cells[i]->button->interactable());
    }
    EXPECT_EQ(BuiltBehind(), 1);
}

TEST_F(BackgroundListViewTest, ChoosingALandscapeBuildsItBehindKeepsItAndMovesTheMark) {
    BackgroundListView& view = Open(4);
    ASSERT_EQ(view.cells.size(), 6u);
    // Four unlocked landscapes less the chosen one, index 0 here, leave 3; the last two of the six
    // cells are padlocks.
    EXPECT_EQ(Usable(view), 3);
    // Fires the button's listeners directly, without a pointer or a hit test.
    view.cells[2]->button->onClick.Invoke();
    Run(0.05);
    EXPECT_EQ(SettingsStore::Main().GetInt(TerrierBackgroundHandler::SelectedBackgroundKey), 2);
    // Still one child: the new landscape replaces the first instead of being added over it.
    EXPECT_EQ(BuiltBehind(), 1);
    EXPECT_EQ(
        GameObject::FindObjectOfType<TerrierBackgroundHandler>()->transform().GetChild(0).gameObject().name(),
        "Paysage2");
    EXPECT_FALSE(view.cells[2]->button->interactable());
    EXPECT_TRUE(view.cells[0]->button->interactable());
    EXPECT_EQ(view.cells[0]->image->color(), Color::White);
}

TEST_F(BackgroundListViewTest, AKeptIndexTheListNoLongerHasIsIgnored) {
    // Has to be stored before Open, which builds the scene that reads it. With two landscapes the
    // valid indexes are 0 and 1, so 7 must build nothing, not fall back on the first.
    SettingsStore::Main().SetInt(TerrierBackgroundHandler::SelectedBackgroundKey, 7);
    Open(2);
    EXPECT_EQ(BuiltBehind(), 0);
}

} // namespace
} // namespace Quillane
