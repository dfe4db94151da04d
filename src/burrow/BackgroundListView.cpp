/*
 * Fills the landscape menu and carries a tap through to the burrow. Start puts the stored
 * landscape back, while OnEnable builds the cells once, follows the grid's cell count and
 * refreshes. Refresh gives each cell its picture and tap action, or the padlock; a tap ends in
 * Choose, which applies the landscape and moves the mark. A cell's index is also its landscape's
 * index in the list and the value kept in the settings.
 */
#include "burrow/BackgroundListView.h"

#include "app/Analytics.h"
#include "app/ContentPicture.h"
#include "burrow/MenuCellView.h"
#include "burrow/SelectedOffSet.h"
#include "burrow/TerrierBackground.h"
#include "burrow/TerrierBackgroundHandler.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/io/SettingsStore.h"
#include "ui/ExpandedGridLayoutCellCount.h"

#include <algorithm>
#include <string>

namespace Quillane {

int BackgroundListView::CellsFor(int gridCellCount, int backgrounds) {
    const int columns = std::max(gridCellCount, 1);
    // Rounds up to whole rows: 5 landscapes at 4 a row give (5 + 3) / 4 = 2 rows, so 8 cells. Two
    // landscapes at 3 a row give 3 cells, which the minimum raises to 6.
    const int rows = (std::max(backgrounds, 0) + columns - 1) / columns;
    return std::max(columns * rows, MinimumCells);
}

int BackgroundListView::BackgroundCount() const {
    // Without a list the count is 0, so Refresh locks every cell and never reads the list.
    return list ? static_cast<int>(list->backgrounds.size()) : 0;
}

void BackgroundListView::Start() {
    // The landscape chosen on an earlier visit; an index the list no longer has is ignored.
    const int stored = SettingsStore::Main().GetInt(TerrierBackgroundHandler::SelectedBackgroundKey, 0);
    TerrierBackgroundHandler* handler = TerrierBackgroundHandler::current();
    if (handler && stored >= 0 && stored < BackgroundCount()) {
        // Works on a copy because the list is const; the id must be the index, since
        // ApplyBackground stores it as the choice.
        TerrierBackground background = list->backgrounds[static_cast<std::size_t>(stored)];
        background.id = stored;
        handler->ApplyBackground(background);
    }
}

void BackgroundListView::OnEnable() {
    // A nonzero subscription means an earlier enabling already subscribed, so the cells are not
    // rebuilt twice for one change. The handler holds a Ref and does nothing once the view is
    // gone.
    if (grid && !_cellCountChanged) {
        _cellCountChanged = grid->OnCellCountChange.Subscribe([self = Ref<BackgroundListView>(*this)] {
            if (!self) return;
            self->BuildCells();
            self->Refresh();
        });
    }
    if (!initalized) BuildCells();
    Refresh();
}

void BackgroundListView::OnDestroy() {
    if (grid) grid->OnCellCountChange.Unsubscribe(_cellCountChanged);
}

void BackgroundListView::BuildCells() {
    initalized = true;
    if (!grid || !menuCellTemplate) return;
    Transform& parent = grid->transform();
    // The children are gathered before one is touched, so the walk by index does not depend on
    // what deactivating or destroying does to the parent.
    std::vector<GameObject*> old;
    for (int i = 0; i < parent.childCount(); ++i)
        old.push_back(&parent.GetChild(i).gameObject());
    for (GameObject* child : old) {
        child->SetActive(false); // gone at the end of the frame; out of the grid's layout now
        GameObject::Destroy(*child);
    }
    cells.clear();
    const int count = CellsFor(grid->CellCount(), BackgroundCount());
    for (int i = 0; i < count; ++i)
        cells.emplace_back(menuCellTemplate(static_cast<RectTransform&>(parent)));
}

void BackgroundListView::Refresh() {
    const int backgrounds = BackgroundCount();
    const int chosen = SettingsStore::Main().GetInt(TerrierBackgroundHandler::SelectedBackgroundKey, 0);
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        MenuCellView* cell = cells[static_cast<std::size_t>(i)].get();
        if (!cell) continue;
        if (i >= backgrounds) {
            // A landscape still to come: the padlock, fitted inside the cell, and no tap.
            cell->ClearButtonView();
            // ClearButtonView has just switched the image off, so it is switched on again for the
            // padlock; white removes a grey left by the selection mark.
            if (cell->image) {
                cell->image->SetEnabled(true);
                cell->image->SetSprite(lockedIcon);
                cell->image->SetPreserveAspect(true);
                cell->image->SetColor(Color::White);
            }
            continue;
        }
        const TerrierBackground& background = list->backgrounds[static_cast<std::size_t>(i)];
        const RectTransform* rect = cell->image ? &cell->image->rectTransform() : nullptr;
        const Vector2 size = rect ? rect->rect().size() : Vector2{128, 128};
        // A cell narrower or lower than one unit would truncate to 0, so at least 1 is asked for
        // each way.
        Texture icon = LoadContentPicture(background.menuIcon, std::max(1, static_cast<int>(size.x)),
                                          std::max(1, static_cast<int>(size.y)));
        Ref<MenuCellView> tapped(*cell);
        // Must come before the mark is placed below: AssignButton makes the button tappable again,
        // which would undo the block that Select puts on the chosen cell. The action checks both
        // Refs because a click may come after the view or the cell is gone.
        cell->AssignButton(std::move(icon), [self = Ref<BackgroundListView>(*this), i, tapped] {
            if (self && tapped) self->Choose(i, *tapped);
        });
        if (cell->image) cell->image->SetPreserveAspect(false); // the landscape fills its cell
        // The mark goes on the landscape behind the burrow now (the first cell when none was kept).
        if (selection && (i == chosen || (i == 0 && (chosen < 0 || chosen >= backgrounds))))
            selection->Select(*cell);
    }
}

void BackgroundListView::Choose(int index, MenuCellView& cell) {
    TerrierBackground background = list->backgrounds[static_cast<std::size_t>(index)];
    // ApplyBackground stores this id, and the next Refresh reads it back to place the mark.
    background.id = index;
    if (TerrierBackgroundHandler* handler = TerrierBackgroundHandler::current())
        handler->ApplyBackground(background);
    Analytics::Instance().TrackEvent("burrow.landscapeChange.clickOrDrop",
                                     Analytics::GetEventParameter("landscapeItem", background.name));
    if (selection) selection->Select(cell);
}

} // namespace Quillane
