/*
 * Builds the reading screen's objects in code and ties them together through the components'
 * public fields. BuildLibraryReaderScene makes the services and the LibraryReader first, because
 * the helpers take references to them, then lays the book sheet and, after it, the reading view
 * with its book, controls, loading panel and end page. Button handlers capture components by
 * reference, so those components have to live as long as the buttons that call them. Once built,
 * the sheet is showing and both the reading view and its end page are inactive.
 */
#include "library/LibraryReaderScene.h"

#include "app/Palette.h"
#include "app/ShellUi.h"
#include "library/BookManager.h"
#include "library/FavButton.h"
#include "library/FinishedBook.h"
#include "library/FlipBook.h"
#include "library/LibraryBookControls.h"
#include "library/LibraryBookReadProgress.h"
#include "library/LibraryBookViewer.h"
#include "library/LibraryCategory.h"
#include "library/LibraryManager.h"
#include "library/LibraryReader.h"
#include "library/LibraryUi.h"
#include "library/LoadingIndicator.h"
#include "library/ReadManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RawImage.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/Toggle.h"

namespace Quillane {

namespace {

// This one size makes the sheet's cover object and is also stored in reader.coverBox, so the two
// can't drift apart.
constexpr Vector2 COVER_BOX{380, 500};
// Shared by the reading view's backdrop and the loading shade, so the loading panel looks like the
// same surface.
const Color PAGE_BACK = Palette::Hex(0x3B3357);

// The texts start empty and are handed to the reader through its fields. Positions are box centres
// measured from the sheet's centre: the text column, 620 wide around x = 230, runs from -80 to
// 540, clear of the cover, which ends at -330 + 190 = -140.
void BuildSheet(RectTransform& canvas, LibraryReader& reader) {
    RectTransform& sheet = ShellUi::CreateFill(canvas, "BookSheet");
    ShellUi::CreateShade(sheet, "Paper", Palette::Cream);
    reader.sheetPage = sheet.gameObject();
    RawImage& cover = LibraryUi::CreateCover(sheet, "Cover", {-330, 10}, COVER_BOX);
    reader.coverImage = cover;
    reader.coverBox = COVER_BOX;
    const float x = 230, width = 620;
    reader.title = LibraryUi::CreateText(sheet, "Title", "", 46, Palette::Ink, {x, 270}, {width, 70}, true);
    reader.author = LibraryUi::CreateText(sheet, "Author", "", 26, Palette::Night, {x, 205}, {width, 36});
    reader.illustrator =
        LibraryUi::CreateText(sheet, "Illustrator", "", 26, Palette::Night, {x, 170}, {width, 36});
    Text& summary = ShellUi::CreateLabel(sheet, "Description", "", 26, Palette::Ink, {x, 55}, {width, 170},
                                         TextAnchor::UpperLeft);
    reader.description = summary;
    // Age and level share one row of the column: age is centred at 70 and covers -80 to 220, level
    // is centred at 380 and covers 220 to 540. Widening one makes it overlap the other.
    reader.age =
        LibraryUi::CreateText(sheet, "Age", "", 24, Palette::Violet, {x - 160, -60}, {300, 34}, true);
    reader.level =
        LibraryUi::CreateText(sheet, "Level", "", 24, Palette::Violet, {x + 150, -60}, {320, 34}, true);
    RectTransform& bar = LibraryUi::CreateProgressBar(sheet, {x, -140}, {width, 22}, Palette::Ink);
    // CreateProgressBar adds this component to the object it returns, which is why the lookup is
    // dereferenced without a null check.
    reader.bookReadProgress = *bar.gameObject().GetComponent<LibraryBookReadProgress>();

    Button& read =
        ShellUi::CreateButton(sheet, "ReadButton", "Lire", Palette::Leaf, {x - 110, -250}, {300, 96});
    // Opens the book; the close button in BuildControls calls the same method with false.
    read.onClick.Subscribe([&reader] { reader.ReadBook(true); });
    Image& heart =
        ShellUi::CreatePanel(sheet, "FavButton", Palette::Hex(0xD1CCDB), {x + 150, -250}, {120, 96});
    // The panel object carries the image, the FavButton and the Button together, and fav.image
    // points back to the panel so that FavButton can reach it.
    auto& fav = heart.gameObject().AddComponent<FavButton>();
    fav.image = heart;
    // The heart glyph lies over the panel that holds the Button, so it is taken out of raycasts to
    // let presses reach the panel.
    ShellUi::CreateLabel(heart.rectTransform(), "Heart", "♥", 60, Palette::Hex(0xFFFFFF), {}, {120, 96})
        .SetRaycastTarget(false);
    heart.gameObject().AddComponent<Button>().onClick.Subscribe([&fav] { fav.Toggle(); });
    reader.favButton = fav;
    Button& back =
        ShellUi::CreateButton(sheet, "BackButton", "Aux livres", Palette::Sky, {-500, 330}, {240, 80});
    // ReturnToList is static, so this handler captures nothing and doesn't depend on the reader's
    // lifetime.
    back.onClick.Subscribe([] { LibraryReader::ReturnToList(); });
}

// The two 550-wide pages are centred at -275 and 275, so they meet at x = 0 and fill the 1100-wide
// panel exactly. The FlipBook's own object is added after them and covers the whole panel, across
// both pages.
FlipBook& BuildBook(RectTransform& view) {
    RectTransform& panel = ShellUi::CreateRect(view, "BookPanel", {0, 0}, {1100, 620});
    RectTransform& left = ShellUi::CreateRect(panel, "LeftPage", {-275, 0}, {550, 620});
    RectTransform& right = ShellUi::CreateRect(panel, "RightPage", {275, 0}, {550, 620});
    RectTransform& overlay = ShellUi::CreateFill(panel, "FlipBook");
    auto& book = overlay.gameObject().AddComponent<FlipBook>();
    book.SetFrames(left, right);
    return book;
}

// Close, progress bar and next button go under the inner "Fading" group, while the play button
// hangs directly under the controls. Fading buttons.fadingControls therefore leaves the play
// button as it is; the outer CanvasGroup covers them all.
void BuildControls(RectTransform& view, LibraryBookViewer& viewer, LibraryReader& reader, ReadManager& read) {
    RectTransform& controls = ShellUi::CreateFill(view, "Controls");
    controls.gameObject().AddComponent<CanvasGroup>();
    viewer.Controls = controls.gameObject();
    auto& buttons = controls.gameObject().AddComponent<LibraryBookControls>();
    RectTransform& fading = ShellUi::CreateFill(controls, "Fading");
    buttons.fadingControls = fading.gameObject().AddComponent<CanvasGroup>();
    Button& close =
        ShellUi::CreateButton(fading, "CloseButton", "Fermer", Palette::Sky, {-540, 360}, {180, 64});
    close.onClick.Subscribe([&reader] { reader.ReadBook(false); });
    RectTransform& bar = LibraryUi::CreateProgressBar(fading, {0, -372}, {460, 14}, Palette::Cream);
    viewer.bookReadProgress = *bar.gameObject().GetComponent<LibraryBookReadProgress>();
    Button& next =
        ShellUi::CreateButton(fading, "NextButton", "J’ai fini !", Palette::Orange, {520, -360}, {220, 64});
    // The viewer gets the button's object as well as its click, so it can show or hide the button
    // itself.
    next.onClick.Subscribe([&viewer] { viewer.ShowEndPage(); });
    viewer.nextButton = next.gameObject();

    Button& play = ShellUi::CreateButton(controls, "PlayButton", LibraryBookControls::PLAY_TEXT,
                                         Palette::Raspberry, {-470, -360}, {320, 64});
    // CreateButton is used for its look and label only: its Button gives way to a Toggle, which
    // holds an on or off state. Destruction waits for the frame's end, so both components are on
    // the object until then.
    GameObject::Destroy(*play.gameObject().GetComponent<Button>());
    auto& toggle = play.gameObject().AddComponent<Toggle>();
    buttons.PlayButton = toggle;
    // Takes the label that CreateButton made under the button; it is dereferenced at once, so the
    // button must have a Text below it.
    buttons.playLabel = *play.gameObject().GetComponentInChildren<Text>();
    buttons.playLabel->SetBestFit(true, 18, 28);
    // Without a LibraryManager the test stops at the null pointer and the book counts as not
    // narrated.
    buttons.SetNarrated(LibraryManager::Instance() && LibraryManager::Instance()->selectedBook.readToMe());
    read.controls = buttons;
}

// Added after the book and the controls, so it covers them. It is left active here, unlike the end
// page, and viewer.Loading is the handle to it.
void BuildLoading(RectTransform& view, LibraryBookViewer& viewer) {
    RectTransform& loading = ShellUi::CreateFill(view, "Loading");
    ShellUi::CreateShade(loading, "Shade", PAGE_BACK);
    ShellUi::CreateLabel(loading, "LoadingText", "Le livre arrive…", 36, Palette::Cream, {0, -70}, {600, 60});
    LoadingIndicator::Place(ShellUi::CreateRect(loading, "Spinner", {0, 10}, {60, 60}));
    viewer.Loading = loading.gameObject();
}

// Made last in the reading view, so it lies over everything else there. Both the reader and the
// viewer keep a handle: the reader to the FinishedBook component, the viewer to the whole page
// object.
void BuildEndPage(RectTransform& view, LibraryBookViewer& viewer, LibraryReader& reader, BookManager& books) {
    RectTransform& end = ShellUi::CreateFill(view, "EndPage");
    ShellUi::CreateShade(end, "Paper", Palette::Cream);
    auto& finished = end.gameObject().AddComponent<FinishedBook>();
    finished.coverImage = LibraryUi::CreateCover(end, "Cover", {-340, 130}, FinishedBook::COVER_BOX);
    ShellUi::CreateLabel(end, "Title", "Tu as lu tout le livre !", 44, Palette::Ink, {200, 300}, {700, 70})
        .SetBold(true);
    Text& stamp = ShellUi::CreateLabel(end, "Stamp", "", 56, Palette::Raspberry, {-340, 130}, {340, 120});
    stamp.SetBold(true);
    finished.stampImage = stamp;
    Button& stampButton =
        ShellUi::CreateButton(end, "StampButton", "Tamponner", Palette::Violet, {200, 190}, {320, 90});
    stampButton.onClick.Subscribe([&finished] { finished.OnClickFinished(); });
    Button& back = ShellUi::CreateButton(end, "LibraryButton", "Retour à la bibliothèque", Palette::Leaf,
                                         {200, 70}, {520, 90});
    back.onClick.Subscribe([] { LibraryReader::ReturnToList(); });
    // The way back to the library is what FinishedBook knows as its next button.
    finished.nextButton = back.gameObject();
    // The similar books, in a row whose tiles open them.
    LibraryCategory& similar = LibraryCategory::Create(end, "SimilarBooks", &books.categoryData, false);
    similar.createdByScript = true;
    static_cast<RectTransform&>(similar.transform()).SetAnchoredPosition({0, -215});
    // The row was given a pointer to books.categoryData, and each OnSimilarBooks event makes it
    // fill itself again.
    books.OnSimilarBooks.Subscribe([&similar] { similar.Fill(); });
    reader.finishedBook = finished;
    viewer.endPage = end.gameObject();
    // Hidden only after all its children and handlers are in place.
    end.gameObject().SetActive(false);
}

} // namespace

void BuildLibraryReaderScene(Scene& scene) {
    RectTransform& canvas = ShellUi::CreateCanvas(scene, "ReaderCanvas", 10);
    // The services sit on an object of their own outside the canvas, so hiding the sheet or the
    // reading view doesn't deactivate them.
    GameObject& services = GameObject::Create("ReaderServices", scene);
    auto& read = services.AddComponent<ReadManager>();
    auto& books = services.AddComponent<BookManager>();
    auto& reader = canvas.gameObject().AddComponent<LibraryReader>();
    BuildSheet(canvas, reader);

    RectTransform& view = ShellUi::CreateFill(canvas, "ReadingView");
    ShellUi::CreateShade(view, "Backdrop", PAGE_BACK);
    auto& viewer = view.gameObject().AddComponent<LibraryBookViewer>();
    viewer._flipBook = BuildBook(view);
    // The order of these calls is the stacking order inside the view: book, controls, loading
    // panel, end page. Reordering them changes what covers what.
    BuildControls(view, viewer, reader, read);
    BuildLoading(view, viewer);
    BuildEndPage(view, viewer, reader, books);
    reader.contentPage = view.gameObject();
    view.gameObject().SetActive(false);
}

} // namespace Quillane
