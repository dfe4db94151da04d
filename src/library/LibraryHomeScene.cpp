/*
 * Assembles the library home from code: the manager, the scrolling page with its sections, the top
 * bar and the loading canvas. The helpers create the objects and wire the references that the
 * components use later in their Start and Update. The rows hold pointers to the manager's lists,
 * which are still empty here and are filled once LibraryHome asks for the data.
 */
#include "library/LibraryHomeScene.h"

#include "app/ChangeSceneButton.h"
#include "app/Palette.h"
#include "app/SceneLabel.h"
#include "app/ShellUi.h"
#include "library/LibraryCategory.h"
#include "library/LibraryFeaturedBook.h"
#include "library/LibraryHome.h"
#include "library/LibraryHomeLoading.h"
#include "library/LibraryManager.h"
#include "library/LibraryThemes.h"
#include "library/LibraryUi.h"
#include "library/LoadingIndicator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RawImage.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"

namespace Quillane {

namespace {

constexpr float PAGE_WIDTH = 1200;
constexpr float TOP_BAR = 100;

void BuildFeatured(RectTransform& content) {
    // Its position is left at zero, since LibraryHome::Layout places each active section of the
    // content.
    Image& banner = ShellUi::CreatePanel(content, "FeaturedBook", Palette::Violet, {}, {PAGE_WIDTH, 300});
    auto& featured = banner.gameObject().AddComponent<LibraryFeaturedBook>();
    // Sized from the component's own coverBox, the box the picture is later fitted into. At 560
    // wide around -290 it spans -570 to -10, clear of the texts, which start at 40.
    RawImage& cover =
        LibraryUi::CreateCover(banner.rectTransform(), "FeatureCover", {-290, 0}, featured.coverBox);
    cover.SetRaycastTarget(false);
    featured.coverImage = cover;
    ShellUi::CreateLabel(banner.rectTransform(), "Featured", "À découvrir", 26, Palette::Sun, {300, 70},
                         {520, 40})
        .SetBold(true);
    Text& title = LibraryUi::CreateText(banner.rectTransform(), "FeaturedTitle", "", 44,
                                        Palette::Hex(0xFFFFFF), {300, 10}, {520, 70}, true);
    title.SetAlignment(TextAnchor::MiddleCenter);
    featured.bookTitle = title;
    ShellUi::CreateLabel(banner.rectTransform(), "Open", "Touche pour lire", 24, Palette::Cream, {300, -60},
                         {520, 36});
}

RectTransform& BuildPage(RectTransform& canvas, LibraryHome& home) {
    RectTransform& page = ShellUi::CreateFill(canvas, "LibView");
    // LibraryHome::Start sets this group's alpha to 0, so the whole page stays invisible until the
    // data is loaded.
    home.fade = page.gameObject().AddComponent<CanvasGroup>();
    RectTransform& viewport = ShellUi::CreateFill(page, "Viewport");
    // Lowers the viewport's top edge by 100, leaving room for the bar made in BuildTopBar.
    viewport.SetOffsetMax({0, -TOP_BAR});
    // The height of 800 is only a start: Layout replaces it with the sum of the sections. The last
    // argument is false here and true for the sideways rows.
    RectTransform& content = LibraryUi::MakeScrolling(viewport, {PAGE_WIDTH, 800}, false);
    home.libView = content;
    return content;
}

void BuildTopBar(RectTransform& canvas) {
    Image& bar =
        ShellUi::CreatePanel(canvas, "TopBar", Palette::Cream, {0, 400 - TOP_BAR / 2}, {1280, TOP_BAR});
    // Anchored to both top corners, a width delta of 0 means as wide as the canvas. The bar is 100
    // high with its middle 50 below the top edge, and these values replace the position and size
    // given at creation.
    bar.rectTransform().SetAnchors({0, 1}, {1, 1});
    bar.rectTransform().SetSizeDelta({0, TOP_BAR});
    bar.rectTransform().SetAnchoredPosition({0, -TOP_BAR / 2});
    ShellUi::CreateLabel(bar.rectTransform(), "Title", "La bibliothèque", 44, Palette::Ink, {0, 0}, {600, 70})
        .SetBold(true);
    Button& back = ShellUi::CreateButton(bar.rectTransform(), "HomeButton", "Retour", Palette::Sky, {-520, 0},
                                         {200, 76});
    back.gameObject().AddComponent<ChangeSceneButton>().sceneName = std::string(SceneLabel::Skate);
}

void BuildLoading(Scene& scene) {
    RectTransform& canvas = ShellUi::CreateCanvas(scene, "LoadingCanvas", 5);
    RectTransform& screen = ShellUi::CreateFill(canvas, "LibraryLoading");
    ShellUi::CreateShade(screen, "Shade", Palette::Cream);
    // The component and the group sit on the object that holds the shade, text and spinner, so one
    // alpha fades them all and one SetActive(false) removes them.
    auto& loading = screen.gameObject().AddComponent<LibraryHomeLoading>();
    loading.group = screen.gameObject().AddComponent<CanvasGroup>();
    ShellUi::CreateLabel(screen, "LoadingText", "Les livres arrivent…", 40, Palette::Ink, {0, -80},
                         {700, 60});
    LoadingIndicator::Place(ShellUi::CreateRect(screen, "Spinner", {0, 10}, {60, 60}));
}

} // namespace

void BuildLibraryHomeScene(Scene& scene) {
    ShellUi::CreateCamera(scene, Palette::Cream);
    // Created first, because the rows below take the addresses of its lists.
    auto& manager = GameObject::Create("LibraryManager", scene).AddComponent<LibraryManager>();
    RectTransform& canvas = ShellUi::CreateCanvas(scene, "Canvas");
    ShellUi::CreateShade(canvas, "Paper", Palette::Cream);
    auto& home = canvas.gameObject().AddComponent<LibraryHome>();
    RectTransform& content = BuildPage(canvas, home);
    // The order of these calls is the order down the page, since Layout walks the children by
    // index.
    BuildFeatured(content);
    LibraryCategory::Create(content, "Recommended", &manager.recommendedCategoryData, false);
    LibraryCategory& ongoing =
        LibraryCategory::Create(content, "Ongoing", &manager.ongoingCategoryData, true);
    // Setting the title after Create is fine, as the row reads it in Fill. The recommended row
    // gets its title in LoadHomeDataTask, because it contains the profile's name.
    manager.ongoingCategoryData.categoryName = "Je continue ma lecture";
    // Without this reference the manager's AddToOngoing and RemoveFromOngoing return at once.
    manager.ongoingReadingsView = ongoing.gameObject();
    LibraryCategory::Create(content, "Favourites", &manager.favBooksData, false);
    manager.favBooksData.categoryName = "Mes livres préférés";
    // Starts with no height. Layout reads its size again each frame, so the sections' total
    // follows when it grows.
    RectTransform& themes = ShellUi::CreateRect(content, "Themes", {}, {PAGE_WIDTH, 0});
    themes.gameObject().AddComponent<LibraryThemes>();
    BuildTopBar(canvas);
    BuildLoading(scene);
}

} // namespace Quillane
