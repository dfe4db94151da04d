/*
 * Drives a six-page flip book through scripted frames, drags and taps, and checks which pages it
 * shows and how many turns it reports. The fixture builds the canvas, the frames and the sheets in
 * its constructor, so a test starts on paper 1 with no turn counted. Time moves on only through
 * the platform's calls, which lets a test look at a turn while it is still under way. Page names
 * and counts are asserted, while the saved pictures are there to be looked at.
 */
#include "library/FlipBook.h"
#include "LibraryScreenshot.h"
#include "TestPdf.h"
#include "library/FlipBookPage.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/RawImage.h"
#include "platform/gui/RectTransform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/media/PdfPageRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Quillane {
namespace {

// The cast holds because the object is created with a RectTransform. The position counts from the
// parent's middle: LeftFrame at -250 in a panel centred on x = 640 is itself centred on x = 390
// and reaches from 140 to the spine.
RectTransform& Child(RectTransform& parent, const std::string& name, Vector2 position, Vector2 size) {
    auto& rect =
        static_cast<RectTransform&>(GameObject::CreateWithTransform<RectTransform>(name).transform());
    rect.SetParent(&parent, false);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

// A book of six pages (a blank, the five pages of a small PDF) on a 1280 x 800 screen: the panel is
// 1000 x 640 in the middle, each page 500 x 640 either side of the spine at x = 640.
class FlipBookTest : public testing::Test {
protected:
    FlipBookTest() : platform(engine, HeadlessPlatform::Options{1280, 800}) {
        auto& canvasObject = GameObject::CreateWithTransform<RectTransform>("Canvas");
        canvasObject.AddComponent<Canvas>();
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        auto& root = static_cast<RectTransform&>(canvasObject.transform());
        Child(root, "Backdrop", {0, 0}, {1280, 800})
            .gameObject()
            .AddComponent<Image>()
            .SetColor({0.35f, 0.3f, 0.5f, 1});
        RectTransform& panel = Child(root, "BookPanel", {0, 0}, {1000, 640});
        RectTransform& left = Child(panel, "LeftFrame", {-250, 0}, {500, 640});
        RectTransform& right = Child(panel, "RightFrame", {250, 0}, {500, 640});
        RectTransform& overlay = Child(panel, "FlipBook", {0, 0}, {1000, 640});
        book = &overlay.gameObject().AddComponent<FlipBook>();
        book->SetFrames(left, right);

        std::vector<Testing::TestPdfPage> pages;
        for (const char* text : {"Il était une fois", "un petit lapin", "qui aimait", "les carottes", "Fin."})
            pages.push_back({{text, "sous la lune."}, true});
        const Testing::TestPdfOptions options{.width = 500, .height = 640, .fontSize = 40};
        const PdfPageRenderer pdf(std::make_shared<const std::string>(Testing::MakeTestPdf(pages, options)));
        std::vector<RectTransform*> contents;
        for (int i = 0; i < 6; ++i) {
            RectTransform& content = Child(root, "Content" + std::to_string(i), {0, 0}, {500, 640});
            // Content 0 stays an empty blank, so content i carries the PDF's page i - 1: content 5
            // shows the fifth page, "Fin.".
            if (i >= 1) {
                const RgbaPicture page = pdf.Render(i - 1, 500, 640);
                const Texture picture = Texture::FromPixels(page.width, page.height, page.rgba);
                content.gameObject().AddComponent<RawImage>().SetTexture(picture);
                content.gameObject().AddComponent<FlipBookPage>().SetPicture(picture);
            }
            contents.push_back(&content);
        }
        // Sheet 0 takes contents 0 and 1 as front and back, sheet 1 takes 2 and 3, sheet 2 takes 4
        // and 5. Paper 1 therefore shows the back of sheet 0 beside the front of sheet 1.
        for (int s = 0; s < 3; ++s)
            book->AddSheet(*contents[2 * s], *contents[2 * s + 1]);
        book->StartFlippingPaper = 1;
        book->EndFlippingPaper = 2; // the last spread shows page 5 alone
        book->SetCurrentPaper(1);
        book->OnFlip.Subscribe([this] { ++flips; });
        platform.Step();
    }

    // Asks both faces of each sheet, and sorts the names so that the order of asking does not
    // matter to the comparisons.
    std::vector<std::string> ActivePages() {
        std::vector<std::string> names;
        for (int s = 0; s < book->sheetCount(); ++s)
            for (bool front : {true, false})
                if (book->IsShown(s, front)) names.push_back(book->Container(s, front)->gameObject().name());
        std::sort(names.begin(), names.end());
        return names;
    }

    void Shoot(const std::string& name) { Testing::SaveLibraryScreenshot(platform, name); }

    // The platform is constructed from the engine, so the engine has to stay declared before it.
    Engine engine;
    HeadlessPlatform platform;
    FlipBook* book = nullptr;
    int flips = 0;
};

TEST_F(FlipBookTest, SheetsGoIntoNamedContainersAndTheSpreadShowsTheirTwoFaces) {
    EXPECT_EQ(book->sheetCount(), 3);
    EXPECT_EQ(ActivePages(), (std::vector<std::string>{"Page1", "Page2"}));
    // At paper 3 all three sheets lie on the left, which leaves only the back of the last one to
    // see. A jump made this way does not count as a turn.
    book->SetCurrentPaper(3);
    EXPECT_EQ(ActivePages(), (std::vector<std::string>{"Page5"}));
    EXPECT_EQ(flips, 0);
}

TEST_F(FlipBookTest, AnimatedTurnsStayWithinTheRangeAndReportEachTurnOnce) {
    EXPECT_FALSE(book->FlipPrev()); // paper 1 is the first that may be left
    ASSERT_TRUE(book->FlipNext());
    EXPECT_FALSE(book->FlipNext()); // one turn at a time
    // A turn is still running after 20 frames and over after 50. While it runs, the book still
    // gives the paper it started from.
    platform.RunFrames(20);
    EXPECT_TRUE(book->isTurning());
    EXPECT_EQ(book->currentPaper(), 1);
    platform.RunFrames(30);
    EXPECT_EQ(book->currentPaper(), 2);
    EXPECT_EQ(flips, 1);
    ASSERT_TRUE(book->FlipNext());
    platform.RunFrames(50);
    EXPECT_EQ(book->currentPaper(), 3);
    EXPECT_FALSE(book->FlipNext());
    ASSERT_TRUE(book->FlipPrev());
    platform.RunFrames(50);
    EXPECT_EQ(book->currentPaper(), 2);
    // Six turns were asked for and three refused, so only the three accepted ones are counted.
    EXPECT_EQ(flips, 3);
    EXPECT_EQ(ActivePages(), (std::vector<std::string>{"Page3", "Page4"}));
}

TEST_F(FlipBookTest, APageDraggedPastTheSpineTurnsAndOneLetGoBeforeFallsBack) {
    // The drag ends at x = 900, still right of the spine at 640, so the page falls back; the next
    // one ends at 300, past it.
    platform.Drag({1100, 150}, {900, 250}, 10);
    platform.RunFrames(50);
    EXPECT_EQ(book->currentPaper(), 1);
    EXPECT_EQ(flips, 0);
    platform.Drag({1100, 150}, {300, 200}, 20);
    platform.RunFrames(50);
    EXPECT_EQ(book->currentPaper(), 2);
    EXPECT_EQ(flips, 1);
    // The left page turns back from its outer half.
    platform.Drag({200, 150}, {1000, 200}, 20);
    platform.RunFrames(50);
    EXPECT_EQ(book->currentPaper(), 1);
    EXPECT_EQ(flips, 2);
}

TEST_F(FlipBookTest, ATapOnAPageTurnsIt) {
    platform.Tap({1000, 400});
    platform.RunFrames(50);
    EXPECT_EQ(book->currentPaper(), 2);
    platform.Tap({300, 400});
    platform.RunFrames(50);
    EXPECT_EQ(book->currentPaper(), 1);
}

TEST_F(FlipBookTest, MidTurnTheLiftedPageCurlsOverTheSpreadWithItsShadow) {
    Shoot("library_flipbook_spread.png");
    book->FlipNext();
    // Eighteen frames fall within the turn, which the animated test finds still running after
    // twenty.
    platform.RunFrames(18);
    Shoot("library_flipbook_turning.png");
    const Texture frame = platform.renderer().ReadPixels();
    // The page uncovered at the right page's bottom-right corner is the next page's paper (white or
    // its red square), not the backdrop.
    const Color uncovered = frame.GetPixel(1130, 715);
    // The backdrop's red is 0.35, so this one channel is enough to tell it from the paper.
    EXPECT_GT(uncovered.r, 0.9f);
    platform.RunFrames(40);
    Shoot("library_flipbook_turned.png");
}

} // namespace
} // namespace Quillane
