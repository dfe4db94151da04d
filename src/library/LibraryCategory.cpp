/*
 * Builds the rows of books and fills them with tiles. Create lays out the title and the scrolling
 * viewport and keeps a pointer to a list; CreateTheme does the same, then points the row at a copy
 * it holds itself. Start fills the row and, unless it was made by CreateTheme, subscribes it to
 * the manager's events, which run Fill again. Fill throws away the old tiles and makes new ones,
 * so nothing kept on a tile outlives a refresh.
 */
#include "library/LibraryCategory.h"

#include "app/Palette.h"
#include "app/ShellUi.h"
#include "library/LibraryBook.h"
#include "library/LibraryBookReadProgress.h"
#include "library/LibraryManager.h"
#include "library/LibraryUi.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/RawImage.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"

namespace Quillane {

namespace {

constexpr float ROW_WIDTH = 1200;
constexpr Vector2 COVER_BOX{166, 216};

LibraryBook& CreateTile(RectTransform& content, const QuillaneAPI::Book& book, int index, bool withProgress) {
    // Steps of 190 + 28 = 218 from the content's left edge: index 0 sits at x = 95, index 1 at
    // 313. Fill sizes the content with the same step, so the two must change together.
    const float x =
        LibraryCategory::TILE_WIDTH / 2 + index * (LibraryCategory::TILE_WIDTH + LibraryCategory::TILE_GAP);
    RectTransform& tile = ShellUi::CreateRect(content, "Book" + std::to_string(book.id), {},
                                              {LibraryCategory::TILE_WIDTH, 290});
    tile.SetAnchors({0, 0.5f}, {0, 0.5f});
    tile.SetAnchoredPosition({x, 0});
    auto& catcher = tile.gameObject().AddComponent<Image>();
    catcher.SetColor({0, 0, 0, 0}); // catches the tap over the whole tile
    // The shadow, card, cover and mark have their raycasts off, so that the tap is left to the
    // tile's own Image.
    ShellUi::CreatePanel(tile, "Shadow", Palette::Hex(0x2F394F, 0.12f), {3, -4},
                         {LibraryCategory::TILE_WIDTH, 290})
        .SetRaycastTarget(false);
    ShellUi::CreatePanel(tile, "Card", Palette::Hex(0xFFFFFF), {}, {LibraryCategory::TILE_WIDTH, 290})
        .SetRaycastTarget(false);
    auto& view = tile.gameObject().AddComponent<LibraryBook>();
    RawImage& cover = LibraryUi::CreateCover(tile, "Cover", {0, 25}, COVER_BOX);
    cover.SetRaycastTarget(false);
    view.coverImage = cover;
    view.coverBox = COVER_BOX;
    Image& mark = ShellUi::CreatePanel(tile, "ReadToMe", Palette::Raspberry, {68, 118}, {46, 46});
    mark.SetRaycastTarget(false);
    ShellUi::CreateLabel(mark.rectTransform(), "Listen", "🎧", 26, Palette::Hex(0xFFFFFF), {}, {46, 46});
    view.readToMeIcon = mark.gameObject();
    if (withProgress) {
        RectTransform& bar = LibraryUi::CreateProgressBar(tile, {0, -128}, {160, 10}, Palette::Ink);
        view.progressBar = *bar.gameObject().GetComponent<LibraryBookReadProgress>();
    } else {
        Text& name = ShellUi::CreateLabel(tile, "Title", book.title, 20, Palette::Ink, {0, -118}, {176, 30});
        name.SetBestFit(true, 14, 20);
    }
    // Comes last, once the view holds the cover, the mark and, in a progress row, the bar.
    view.SetBook(book);
    return view;
}

} // namespace

LibraryCategory& LibraryCategory::Create(RectTransform& parent, std::string name, const CategorySO* data,
                                         bool progress) {
    RectTransform& row = ShellUi::CreateRect(parent, std::move(name), {}, {ROW_WIDTH, HEIGHT});
    auto& category = row.gameObject().AddComponent<LibraryCategory>();
    category.categoryData = data;
    category.withProgress = progress;
    category.categoryTitle = LibraryUi::CreateText(row, "Title", "", 32, Palette::Ink, {0, HEIGHT / 2 - 26},
                                                   {ROW_WIDTH, 44}, true);
    // The title covers 132 to 176 above the row's middle. This viewport is 308 high and centred at
    // -22, so it runs from -176 to 132 and meets the title's lower edge.
    RectTransform& viewport = ShellUi::CreateRect(row, "Viewport", {0, -22}, {ROW_WIDTH, HEIGHT - 52});
    category.contentTransform = LibraryUi::MakeScrolling(viewport, {ROW_WIDTH, HEIGHT - 52}, true);
    return category;
}

LibraryCategory& LibraryCategory::CreateTheme(RectTransform& parent, const CategorySO& data) {
    LibraryCategory& row = Create(parent, "Theme " + data.id, nullptr, false);
    row._own = data;
    // Points inside the component itself, so the list lives exactly as long as the row and the
    // caller's data may go.
    row.categoryData = &row._own;
    row.createdByScript = true;
    return row;
}

void LibraryCategory::Start() {
    Fill();
    LibraryManager* manager = LibraryManager::Instance();
    // A theme row's copy is not changed by the manager's events, so it is filled once here.
    if (!manager || createdByScript) return;
    _updated = manager->OnDataUpdated.Subscribe([this] {
        Fill();
        // The row hides itself, but its subscription stays until OnDestroy, so a later update with
        // books can show it again.
        gameObject().SetActive(categoryData && !categoryData->books.empty());
    });
    if (withProgress) _ongoing = manager->OnOngoingChanged.Subscribe([this] { Fill(); });
}

void LibraryCategory::OnDestroy() {
    // The callbacks capture this row, so they are dropped before it goes. The manager may already
    // be gone when the scene closes.
    if (LibraryManager* manager = LibraryManager::Instance()) {
        manager->OnDataUpdated.Unsubscribe(_updated);
        manager->OnOngoingChanged.Unsubscribe(_ongoing);
    }
}

void LibraryCategory::Fill() {
    if (!categoryData || !contentTransform) return;
    if (categoryTitle) categoryTitle->SetText(categoryData->categoryName);
    RectTransform& content = *contentTransform;
    // Goes from last to first, so the remaining indices stay right even if a child leaves the list
    // at once.
    for (int i = content.childCount() - 1; i >= 0; --i)
        GameObject::Destroy(content.GetChild(i).gameObject());
    int index = 0;
    for (const QuillaneAPI::Book& book : categoryData->books)
        CreateTile(content, book, index++, withProgress);
    // Never narrower than the row: 3 books need 654 and get 1200, while 10 books get 2180.
    content.SetSizeDelta({std::max(ROW_WIDTH, index * (TILE_WIDTH + TILE_GAP)), content.sizeDelta().y});
}

} // namespace Quillane
