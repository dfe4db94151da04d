// Paint on the headless platform, drawn with the scripted pointer: the tools and inks, strokes above
// one another, taps that leave nothing, clearing, the sliding buttons, the Christmas decoration, the
// end, and the drawing saved to the gallery (named after the child, or "profil"; a folder that cannot
// be used reported without the polaroid).

#include "../ActivityFixture.h"

#include "games/paint/DrawLine.h"
#include "games/paint/MovePaintTool.h"
#include "games/paint/PaintFrontCanvasBackground.h"
#include "games/paint/PaintScene.h"
#include "games/paint/ScreenshotButton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/PaintData.h"

#include <array>
#include <cstdlib>
#include <regex>

namespace Quillane {
namespace {

namespace fs = std::filesystem;

// Turns 0 to 255 channels into the 0 to 1 range with full opacity: a red of 244 becomes 244 / 255,
// about 0.957.
constexpr Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1};
}

class PaintTest : public ActivityFixture {
protected:
    // The variable is set after the base set-up because it is built from root. It sends the album
    // into the test's own folder, so saved drawings stay out of the user's real Pictures folder.
    void SetUp() override {
        ActivityFixture::SetUp();
        SetUpActivity(ELevelType::Paint, &BuildPaintScene);
        setenv("XDG_PICTURES_DIR", (root / "pictures").c_str(), 1);
    }
    // The environment belongs to the whole process, so the variable is removed before another test
    // can see a folder of this one.
    void TearDown() override {
        unsetenv("XDG_PICTURES_DIR");
        ActivityFixture::TearDown();
    }
    // Looks the page up anew on each call and dereferences it unchecked, so the scene must have
    // been started.
    static DrawLine& Page() { return *GameObject::Find("Page")->GetComponent<DrawLine>(); }
    static Vector3 Where(const char* object) { return GameObject::Find(object)->transform().position(); }
    // The position is read at the moment of the tap, so a button that has slid out is hit where it
    // now stands.
    void Tap(const char* object) { platform->Tap(ActivityPlayer::Screen(Where(object))); }
    // A stroke from `from` to `to` (world units) over `frames` moves.
    void Stroke(Vector2 from, Vector2 to, int frames = 10) {
        // The press gets a frame of its own, so the page sees the starting point before the
        // pointer moves.
        platform->Press(ActivityPlayer::Screen({from.x, from.y, 0}));
        platform->Step();
        for (int k = 1; k <= frames; ++k) {
            // Runs from 1 / frames to exactly 1. From x = -3 to 3 in ten moves, the first lands on
            // -2.4 and the last on 3 itself. Each move is followed by a step, as otherwise only
            // the last position would be seen.
            const float t = static_cast<float>(k) / static_cast<float>(frames);
            platform->MoveTo(
                ActivityPlayer::Screen({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0}));
            platform->Step();
        }
        platform->Release();
        platform->Step();
    }
    // Needs at least one stroke on the page, because back() on an empty list is undefined. Tests
    // check the count first where the stroke itself is in question.
    static LineRenderer& Last() { return *Page().strokes().back(); }
    // The folder may not exist before the first save, and iterating a missing directory throws,
    // hence the check. The order of the files is unspecified, so an index is meaningful only while
    // there is a single one.
    std::vector<fs::path> Album() const {
        std::vector<fs::path> files;
        if (fs::is_directory(root / "pictures" / "Quillane"))
            for (const auto& entry : fs::directory_iterator(root / "pictures" / "Quillane"))
                files.push_back(entry.path());
        return files;
    }
};

TEST_F(PaintTest, EachToolDrawsAtItsWidthInItsInkAboveTheStrokesBefore) {
    Start(1);
    // The first stroke: the pencil in green.
    Stroke({-3, 2}, {3, 2});
    ASSERT_EQ(Page().strokes().size(), 1u);
    // No tool or ink has been tapped yet, so these values are the ones a level opens with.
    EXPECT_FLOAT_EQ(Last().startWidth(), 0.1f);
    EXPECT_EQ(Last().startColor(), Rgb(107, 170, 67));
    EXPECT_EQ(Last().sortingOrder(), 0);
    EXPECT_GE(Last().positionCount(), 10);

    struct Case {
        const char* tap;
        float width;
        Color ink;
        bool sparkles;
    };
    const Color red = Rgb(244, 64, 99);
    // The rows run in sequence on one page and each starts from the state the last one left.
    // "RedInk" changes the colour but keeps the 0.8 width of the big brush, and "LittleBrush"
    // brings back the red that was chosen before the eraser.
    const std::vector<Case> cases = {
        {"BigBrush", 0.8f, Rgb(107, 170, 67), true},
        {"RedInk", 0.8f, red, true},
        {"Eraser", 1.7f, Rgb(47, 57, 79), true}, // the eraser leaves the sparkles as they were
        {"LittleBrush", 0.3f, red, true},        // the chosen ink again after the eraser
        {"Pencil", 0.1f, red, false},
        {"Eraser", 1.7f, Rgb(47, 57, 79), false},
        {"BlueInk", 1.7f, Rgb(65, 152, 216), false}, // an ink while erasing draws in it, eraser-wide
    };
    // The green stroke above took order 0. After the first row the page holds two strokes and the
    // newest has order 1; after the seventh, eight strokes and order 7. The count also shows that
    // tapping the button added no stroke.
    int order = 1;
    for (const Case& c : cases) {
        Tap(c.tap);
        Stroke({-3, 1}, {3, -1});
        ASSERT_EQ(Page().strokes().size(), static_cast<std::size_t>(order + 1)) << c.tap;
        EXPECT_FLOAT_EQ(Last().startWidth(), c.width) << c.tap;
        EXPECT_FLOAT_EQ(Last().endWidth(), c.width) << c.tap;
        EXPECT_EQ(Last().startColor(), c.ink) << c.tap;
        EXPECT_EQ(Last().sortingOrder(), order) << c.tap << ": above every stroke before";
        EXPECT_EQ(Page().particulBool, c.sparkles) << c.tap;
        ++order;
    }
    Shoot("paint-tools");
}

TEST_F(PaintTest, TapsLeaveNoStrokeAndClearingStartsTheOrderAgain) {
    Start(1);
    platform->Tap(ActivityPlayer::Screen({0, 0, 0}));
    Tap("BigBrush"); // a tap on a button is a press on the page too
    EXPECT_TRUE(Page().strokes().empty());
    // A tap must not use up an order either, or the next real stroke would skip a number.
    EXPECT_EQ(Page()._orderInLayer, 0);

    Stroke({-2, 0}, {2, 0});
    Stroke({-2, 1}, {2, 1});
    // The two strokes took 0 and 1, so the counter holds the order of the next one.
    EXPECT_EQ(Page()._orderInLayer, 2);
    Tap("ClearButton");
    EXPECT_TRUE(Page().strokes().empty());
    // The line objects themselves must be gone, not just the page's list of them.
    EXPECT_EQ(GameObject::Find("PaintContainer")->transform().childCount(), 0);
    Stroke({-2, 0}, {2, 0});
    EXPECT_EQ(Last().sortingOrder(), 0);
}

TEST_F(PaintTest, FinishedStrokesStayOnThePageInTheirOrderUntilCleared) {
    Start(1);
    // Takes a fresh picture on each call and reads one pixel of it, so it tests what is drawn on
    // the screen and not what the page remembers.
    const auto inkAt = [&](Vector2 world) {
        const Vector2 screen = ActivityPlayer::Screen({world.x, world.y, 0}); // y up, as the pointer's
        const Texture shot = Shoot("paint-strokes-kept");
        // The picture's rows count from the top while the pointer's y counts from the bottom: with
        // a height of 800, a screen y of 300 is read at row 499.
        const Color c =
            shot.GetPixel(static_cast<int>(screen.x), shot.height() - 1 - static_cast<int>(screen.y));
        // Adding a half rounds to the nearest whole number, so a channel stored just under 107 /
        // 255 still reads as 107.
        return std::array<int, 3>{static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
                                  static_cast<int>(c.b * 255 + 0.5f)};
    };
    // The page has the very colour the eraser draws in, so an erased spot and an untouched one
    // give the same reading.
    const std::array<int, 3> page{47, 57, 79}, green{107, 170, 67}, red{244, 64, 99};
    Tap("BigBrush");
    Stroke({-3, 0}, {3, 0});
    // The pencil has no sparkles: once the brush's have faded, every pixel is a stroke's or the page's.
    Tap("Pencil");
    Tap("RedInk");
    for (int k = 0; k < 60; ++k)
        platform->Step();
    // While the finger is down, the part already drawn shows with the point under it.
    platform->Press(ActivityPlayer::Screen({0, -2, 0}));
    platform->Step();
    // The pencil climbs from y = -2 to 1 at x = 0, which takes it across the green brush line at y
    // = 0.
    for (float y : {-1.5f, -1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
        platform->MoveTo(ActivityPlayer::Screen({0, y, 0}));
        platform->Step();
    }
    EXPECT_EQ(inkAt({0, -1.5f}), red) << "the settled part of the stroke in progress";
    // Lies between the last two points, 0.5 and 1.0, so the newest piece of the line must be drawn
    // before the release.
    EXPECT_EQ(inkAt({0, 0.75f}), red) << "up to the finger";
    platform->Release();
    platform->Step();
    Tap("Eraser");
    // Ends at x = -1.5, far enough from the crossing at 0 and the green at 2 that the wide eraser
    // leaves both alone.
    Stroke({-3, 0}, {-1.5f, 0});
    EXPECT_EQ(inkAt({2, 0}), green) << "the first stroke, long finished";
    EXPECT_EQ(inkAt({0, 0}), red) << "the later stroke over the earlier one";
    EXPECT_EQ(inkAt({0, 1.0f}), red) << "the end of a finished stroke";
    EXPECT_EQ(inkAt({-2.5f, 0}), page) << "erased";

    Tap("ClearButton");
    // One point on the green alone, one on the crossing and one on the red alone, so each stroke
    // must have gone.
    for (Vector2 p : {Vector2{2, 0}, Vector2{0, 0}, Vector2{0, -1.5f}})
        EXPECT_EQ(inkAt(p), page) << p.x << "," << p.y << ": cleared";
    // Leaves the eraser, and with it the page colour: the red chosen earlier is in use again.
    Tap("Pencil");
    // Across where the first stroke was: beside the new line the page shows, not the old ink.
    Stroke({1, -1}, {3, 1});
    EXPECT_EQ(inkAt({2, 0}), red) << "a stroke after clearing";
    // The new line runs along y = x - 2, so this point is about 0.35 away, beyond the pencil's
    // half width of 0.05. It is inside the old brush line, which reached 0.4 to either side of y =
    // 0, and would be green had that come back.
    EXPECT_EQ(inkAt({2.5f, 0}), page) << "nothing from before the clearing comes back";
}

TEST_F(PaintTest, ExactlyTheChosenToolAndInkSlideOut) {
    Start(1);
    const auto slid = [](const char* name) {
        return GameObject::Find(name)->GetComponent<MovePaintTool>()->isSelected;
    };
    // The big brush's place while another tool is chosen; both slides below are measured from it.
    const Vector3 pencilRest = Where("BigBrush");
    EXPECT_TRUE(slid("Pencil"));
    EXPECT_TRUE(slid("GreenInk"));
    Tap("BigBrush");
    Tap("PurpleInk");
    platform->Step();
    // The pencil and the green ink were out at the start, so this also shows that a new choice
    // sends the old one back.
    for (const char* name : {"LittleBrush", "Pencil", "Eraser", "GreenInk", "RedInk"})
        EXPECT_FALSE(slid(name)) << name;
    EXPECT_TRUE(slid("BigBrush"));
    EXPECT_TRUE(slid("PurpleInk"));
    EXPECT_NEAR(Where("BigBrush").x - pencilRest.x, 0.5f, 1e-4f) << "the layout's slide";
    // Tapping the chosen tool again keeps it chosen and slid out.
    Tap("BigBrush");
    platform->Step();
    EXPECT_TRUE(slid("BigBrush"));
    // Still 0.5 from the resting place: a second tap neither returns the button (0) nor slides it
    // further (1).
    EXPECT_NEAR(Where("BigBrush").x - pencilRest.x, 0.5f, 1e-4f);
    EXPECT_EQ(GameObject::Find("ColorDot")->GetComponent<SpriteRenderer>()->color(), Rgb(136, 86, 216));

    // Toggled directly, because a tap on a chosen button leaves it as it is and could not show the
    // way back. The first call divides the scale by 1.3 and the second restores it: 1 becomes
    // about 0.769, then 1 again.
    MovePaintTool& scaled = *GameObject::Find("RedInk")->GetComponent<MovePaintTool>();
    scaled.shouldScale = true;
    const float before = scaled.transform().localScale().x;
    scaled.Toggle();
    EXPECT_NEAR(scaled.transform().localScale().x, before / 1.3f, 1e-5f);
    scaled.Toggle();
    EXPECT_NEAR(scaled.transform().localScale().x, before, 1e-5f);
}

TEST_F(PaintTest, OnlyAChristmasLevelShowsItsDecoration) {
    WriteLevel(2, R"({"m_displayName": "Le sapin", "_event": "Christmas", "_background": "UI/Paint/christmas",
                      "_offset": 0.5})");
    Start(2);
    auto& background =
        *GameObject::Find("PaintFrontCanvasBackground")->GetComponent<PaintFrontCanvasBackground>();
    const auto shown = [&] { return background._christmasBackground._background->activeSelf(); };
    ASSERT_TRUE(shown());
    const Sprite& picture = GameObject::Find("Decoration")->GetComponent<SpriteRenderer>()->sprite();
    // The width in pixels over the pixels per unit gives world units: 17 less the offset of 0.5
    // taken twice is 16.
    EXPECT_NEAR(picture.rect.width / picture.pixelsPerUnit, 17 - 2 * 0.5f, 0.02f) << "narrowed by the offset";
    Stroke({-3, -2}, {3, 2});
    Shoot("paint-christmas");

    // Uses the same picture as the Christmas level, so the event alone can be what hides it.
    PaintData calendar;
    calendar._event = "Calendar";
    calendar._background = "UI/Paint/christmas";
    background.Setup(&calendar);
    EXPECT_FALSE(shown()) << "another calendar event shows nothing";
    // No level data at all is accepted and also leaves the decoration hidden.
    background.Setup(nullptr);
    EXPECT_FALSE(shown());
}

TEST_F(PaintTest, TheEndButtonEndsTheLevelOnce) {
    Start(1);
    Tap("EndButton");
    // The report may take some frames to arrive, so up to two seconds are allowed for it.
    ASSERT_TRUE(ActivityPlayer(*platform).StepUntil([&] { return !backend->reports.empty(); }, 2));
    EXPECT_FALSE(backend->reports[0].cancelled);
    EXPECT_TRUE(backend->mistakes.empty());
}

TEST_F(PaintTest, TheCameraSavesTheScreenAsTheChildsDrawingOrSaysWhyNot) {
    Start(1);
    Stroke({-3, 0}, {3, 1});
    ScreenshotButton& camera = *GameObject::Find("ScreenshotButton")->GetComponent<ScreenshotButton>();
    Tap("ScreenshotButton");
    // The counter goes up for failed saves as well, as the third one below shows. Checking it
    // first makes sure that lastSave() describes this tap.
    ASSERT_EQ(camera.saves(), 1);
    ASSERT_TRUE(camera.lastSave().saved) << camera.lastSave().error;
    ASSERT_EQ(Album().size(), 1u);
    const std::string name = Album()[0].filename().string();
    // The name holds the moment of saving, so only its shape can be checked: the child's name,
    // eight digits of date and six of time.
    EXPECT_TRUE(std::regex_match(name, std::regex("Dessin_Zoé_[0-9]{8}_[0-9]{6}\\.png"))) << name;
    const Texture saved = Texture::FromPngFile(Album()[0]);
    EXPECT_EQ(saved.width(), 1280);
    EXPECT_EQ(saved.height(), 800);
    // The polaroid shows the picture, then fades.
    const auto polaroid = [&] {
        // A picture that has begun to fade counts as gone, although its object may still be
        // active.
        return camera.image->gameObject().activeSelf() && camera.image->color().a > 0.9f;
    };
    platform->Step();
    EXPECT_TRUE(polaroid());
    Shoot("paint-snapshot");
    // The condition is never true, so this simply lets 2.2 seconds pass, just over the two for
    // which the polaroid shows.
    ActivityPlayer(*platform).StepUntil([] { return false; }, 2.2);
    EXPECT_FALSE(polaroid()) << "gone after its two seconds";

    // No current profile; then a Pictures folder that cannot hold an album.
    account->profile = false;
    Tap("ScreenshotButton");
    ASSERT_EQ(camera.saves(), 2);
    EXPECT_TRUE(std::regex_match(camera.lastSave().file.filename().string(),
                                 std::regex("Dessin_profil_[0-9]{8}_[0-9]{6}\\.png")));
    // A plain file stands where the pictures folder should be, so no album can be created below
    // it.
    std::ofstream(root / "blocked") << "x";
    setenv("XDG_PICTURES_DIR", (root / "blocked").c_str(), 1);
    // Lets the second save's polaroid go first; otherwise the check after the failed save would
    // find that one still showing.
    ActivityPlayer(*platform).StepUntil([] { return false; }, 2.2);
    Tap("ScreenshotButton");
    ASSERT_EQ(camera.saves(), 3);
    EXPECT_FALSE(camera.lastSave().saved);
    EXPECT_FALSE(camera.lastSave().error.empty());
    platform->Step();
    EXPECT_FALSE(polaroid()) << "no polaroid";
    // The two good saves and nothing from the failed one; Album() still looks in the first folder,
    // whatever the variable says now.
    EXPECT_EQ(Album().size(), 2u);
}

TEST(PaintFileName, TheDateAndTimeInTheNameAreLocal) {
    // The C library picks up a changed TZ for certain only after tzset, so the two calls belong
    // together. The zone is fixed to make the expected hour the same on every machine: in March's
    // winter time Paris is one hour ahead of UTC.
    setenv("TZ", "Europe/Paris", 1);
    tzset();
    // 3 March 2024, 14:05:09 in Paris (13:05:09 UTC).
    EXPECT_EQ(ScreenshotButton::FileName("", 1709471109), "Dessin_profil_20240303_140509");
    // Each of the four characters in "/../" becomes an underscore while the accented letter stays,
    // so a child's name cannot lead the file out of the album folder.
    EXPECT_EQ(ScreenshotButton::FileName("Léo/../x", 1709471109), "Dessin_Léo____x_20240303_140509");
    // Clears the zone and has the library read it again, or later tests in this process would keep
    // Paris time.
    unsetenv("TZ");
    tzset();
}

} // namespace
} // namespace Quillane
