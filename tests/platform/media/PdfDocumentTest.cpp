/*
 * Builds small PDFs in memory with MakeTestPdf and checks what PdfDocument makes of them: page
 * count and sizes, rendering on a worker, and whole-word search. Errors reach the caller in two
 * ways: Open and PageSize throw PdfError, while RenderAsync hands back a job that ends as failed
 * with a message. WaitFor bridges the asynchronous part by polling a job until it is done and then
 * taking its picture.
 */
#include "platform/media/PdfDocument.h"
#include "TestPdf.h"
#include "platform/media/PdfError.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Quillane {
namespace {

using Testing::MakeTestPdf;
using Testing::TestPdfOptions;
using Testing::TestPdfPage;

// Waits at most 500 x 10 ms, about five seconds, so a stuck render fails the test instead of
// hanging it. A failed job counts as done too, so callers must look at failed() themselves.
RgbaPicture WaitFor(PdfRenderJob& job) {
    for (int i = 0; i < 500 && !job.done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(job.done());
    return job.Take();
}

std::array<int, 4> PixelAt(const RgbaPicture& picture, int x, int y) {
    // Rows follow each other without padding, four bytes per pixel; the cast makes the index
    // arithmetic std::size_t rather than int.
    const std::uint8_t* p = picture.rgba.data() + (static_cast<std::size_t>(y) * picture.width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

TEST(PdfDocumentTest, BytesThatAreNoReadablePdfAreRefusedWithAReason) {
    const std::string pdf = MakeTestPdf({{{"Une page"}}});
    // Nothing at all, plain text, and a real PDF cut after 200 bytes, which starts correctly but
    // lacks its end.
    for (const std::string& bytes : {std::string(), std::string("not a pdf at all"), pdf.substr(0, 200)}) {
        try {
            PdfDocument::Open(bytes);
            ADD_FAILURE() << "opened " << bytes.size() << " bytes";
        } catch (const PdfError& error) {
            EXPECT_NE(std::string(error.what()), "");
        }
    }
}

TEST(PdfDocumentTest, CountsPagesAndGivesTheirSizeInPoints) {
    const auto document =
        PdfDocument::Open(MakeTestPdf({{{"un"}}, {{"deux"}}, {{"trois"}}}, {.width = 400, .height = 300}));
    EXPECT_EQ(document->PageCount(), 3);
    EXPECT_DOUBLE_EQ(document->PageSize(2).width, 400);
    EXPECT_DOUBLE_EQ(document->PageSize(2).height, 300);
    // Pages count from 0, so 3 is the first index past a three-page document.
    EXPECT_THROW(document->PageSize(3), PdfError);
    EXPECT_THROW(document->PageSize(-1), PdfError);
}

TEST(PdfDocumentTest, RendersAPageOnTheWorkerAtExactlyTheSizeAsked) {
    // 420 x 595 points drawn 300 x 425: the red square (50..150 points) lands at 36..107 pixels.
    const auto document = PdfDocument::Open(MakeTestPdf({{{}, false}, {{"Le chat"}, true}}));
    // Page 0 has no square, so a red pixel below also proves that page 1 was the one drawn.
    const auto job = document->RenderAsync(1, 300, 425);
    const RgbaPicture picture = WaitFor(*job);
    ASSERT_FALSE(job->failed()) << job->error();
    EXPECT_EQ(picture.width, 300);
    EXPECT_EQ(picture.height, 425);
    EXPECT_EQ(PixelAt(picture, 70, 70), (std::array<int, 4>{255, 0, 0, 255}));
    // About (350, 560) in points, clear of both the square and the text: bare paper must come out
    // opaque white.
    EXPECT_EQ(PixelAt(picture, 250, 400), (std::array<int, 4>{255, 255, 255, 255}));
}

TEST(PdfDocumentTest, AFailedRenderSaysWhyAndTheOthersGoOn) {
    const auto document = PdfDocument::Open(MakeTestPdf({{{"un"}}}));
    // The document has one page, so page 4 does not exist. The call still returns a job, and the
    // failure shows up there.
    const auto missing = document->RenderAsync(4, 100, 100);
    const auto tooLarge = document->RenderAsync(0, 100, 100000);
    // Queued after the two failing jobs, to show that the worker survives them.
    const auto fine = document->RenderAsync(0, 100, 140);
    WaitFor(*missing);
    WaitFor(*tooLarge);
    EXPECT_TRUE(missing->failed());
    EXPECT_TRUE(tooLarge->failed());
    EXPECT_NE(missing->error(), "");
    EXPECT_EQ(WaitFor(*fine).height, 140);
    EXPECT_FALSE(fine->failed());
}

TEST(PdfDocumentTest, ClosingTheDocumentFailsTheRendersStillWaiting) {
    std::vector<std::shared_ptr<PdfRenderJob>> jobs;
    {
        // Destroyed at the end of this block with renders still queued; the jobs live on through
        // the shared pointers in the vector.
        const auto document = PdfDocument::Open(MakeTestPdf({{{"un"}}}));
        for (int i = 0; i < 20; ++i)
            jobs.push_back(document->RenderAsync(0, 800, 1024));
    }
    for (const auto& job : jobs)
        EXPECT_TRUE(job->done());
    // Earlier jobs may have been rendered before the document closed, so failure is asserted for
    // the last one alone.
    EXPECT_TRUE(jobs.back()->failed());
}

TEST(PdfDocumentTest, FindsWholeWordsOnlyInAnyCaseWithTheirPositionsAndRectangles) {
    const TestPdfOptions options;
    const auto document =
        PdfDocument::Open(MakeTestPdf({{{"Le chat de la chatte", "mange le chat."}}}, options));
    EXPECT_EQ(document->PageText(0), U"Le chat de la chatte\nmange le chat.");
    struct Case {
        const char* word;
        std::vector<int> starts;
    };
    // Starts count characters over the whole page text, the line break included: the first line is
    // 20 long, the break is 20, and "mange" starts at 21. "chat" must not match inside "chatte",
    // nor "hat" inside "chat", and a word is not joined across the break.
    for (const Case& c : std::vector<Case>{{"chat", {3, 30}},
                                           {"le", {0, 27}},
                                           {"chatte", {14}},
                                           {"CHATTE", {14}},
                                           {"hat", {}},
                                           {"mange", {21}},
                                           {"chattemange", {}},
                                           {"", {}}}) {
        std::vector<int> starts;
        for (const PdfTextMatch& match : document->FindWholeWord(0, c.word)) {
            starts.push_back(match.start);
            // Byte size equals character count here because these words are plain ASCII.
            EXPECT_EQ(match.length, static_cast<int>(std::string_view(c.word).size())) << c.word;
        }
        EXPECT_EQ(starts, c.starts) << c.word;
    }
    const PdfTextMatch second = document->FindWholeWord(0, "chat").at(1);
    EXPECT_NEAR(second.rect.y, Testing::TestPdfLineTop(1, options), options.fontSize);
    EXPECT_GT(second.rect.width, 0);
    // A page that does not exist gives no matches, where PageSize would throw.
    EXPECT_TRUE(document->FindWholeWord(3, "chat").empty());
}

TEST(PdfDocumentTest, AnApostropheTheTextLayerStoresAsAReplacementCharacterIsFoundAsSuch) {
    const auto document =
        PdfDocument::Open(MakeTestPdf({{{"Voici l'enfant sage."}}}, {.apostropheAsReplacement = true}));
    EXPECT_TRUE(document->FindWholeWord(0, "l'enfant").empty());
    // The literal is split because a hex escape takes in as many hex digits as follow, and the "e"
    // of "enfant" is one.
    const auto found = document->FindWholeWord(0, "l\xEF\xBF\xBD"
                                                  "enfant");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].start, 6);
    // Characters, not bytes: the search word is 10 bytes long in UTF-8 but 8 characters.
    EXPECT_EQ(found[0].length, 8);
    // The replacement character separates words like any apostrophe.
    EXPECT_EQ(document->FindWholeWord(0, "enfant").size(), 1u);
}

TEST(PdfDocumentTest, PageRectanglesScaleToTheDeviceShowingThePage) {
    // Both axes shrink by half (210 / 420 and 297.5 / 595), so each value is exactly halved.
    const PdfRect device = PdfRect{42, 59.5, 84, 119}.ToDevice({420, 595}, 210, 297.5);
    EXPECT_DOUBLE_EQ(device.x, 21);
    EXPECT_DOUBLE_EQ(device.y, 29.75);
    EXPECT_DOUBLE_EQ(device.width, 42);
    EXPECT_DOUBLE_EQ(device.height, 59.5);
}

} // namespace
} // namespace Quillane
