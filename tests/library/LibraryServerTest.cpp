/*
 * Runs the library's client, home and reader against a real server holding one narrated five-page
 * book. Each test gets its own rig, opens the home or the book through it, and pumps frames until
 * the awaited state is reached, since answers, covers and pages arrive over several frames. What
 * the child sees is checked on the scene's objects, and what was reported is checked in the
 * server's database. Scene objects are looked up again after a scene change, because pointers from
 * the earlier scene no longer serve.
 */
#include "LibraryServerRig.h"
#include "backend/ConnectionErrorModal.h"
#include "library/BookPageUI.h"
#include "library/BookPageUIZoom.h"
#include "library/FlipBook.h"
#include "library/LibraryBook.h"
#include "library/LibraryBookControls.h"
#include "library/LibraryBookReadProgress.h"
#include "library/LibraryBookViewer.h"
#include "library/LibraryReader.h"
#include "library/QuillaneLibraryAPI.h"
#include "library/ReadManager.h"
#include "platform/core/GameObject.h"
#include "platform/gui/RawImage.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"

#include "platform/io/SettingsStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace Quillane {
namespace {

using Testing::LibraryServerRig;

// Pumps frames until the task is done, for at most 20 virtual seconds. It uses EXPECT because
// gtest's ASSERT macros cannot stand in a function that returns a value. The result is a reference
// obtained from the task, so callers passing a temporary task copy it or use it up within the same
// expression.
template <class T> const T& Await(LibraryServerRig& rig, const LibraryTask<T>& task) {
    EXPECT_TRUE(rig.PumpUntil([&] { return task.done(); }));
    EXPECT_FALSE(task.failed()) << task.error();
    return task.result();
}

// Empty while no viewer or progress display exists, so that a comparison fails with a message
// instead of reading through a null pointer.
std::string ProgressText() {
    const auto* viewer = GameObject::FindObjectOfType<LibraryBookViewer>();
    return viewer && viewer->bookReadProgress ? viewer->bookReadProgress->progressText->text()
                                              : std::string();
}

class LibraryServerTest : public testing::Test {
protected:
    LibraryServerTest() : rig("lecteur@example.fr") {}

    // The reader open on the library's one book, its reading view shown and every page drawn.
    LibraryBookViewer* OpenBook(std::int32_t lastPage) {
        // Null is returned when the home does not load, when it recommends no book, or when the
        // reader does not appear in time; the tests assert on it before going on.
        LibraryManager* manager = rig.OpenHome();
        if (!manager || manager->recommendedCategoryData.books.empty()) return nullptr;
        manager->OpenBook(manager->recommendedCategoryData.books.front(), lastPage);
        if (!rig.PumpUntil([] { return GameObject::FindObjectOfType<LibraryReader>() != nullptr; }))
            return nullptr;
        GameObject::FindObjectOfType<LibraryReader>()->ReadBook(true);
        // The viewer is looked up anew on each frame, as it may not exist yet. Pages without a PDF
        // page, such as the blank in front, are passed over: there is nothing of theirs to wait
        // for.
        rig.PumpUntil([] {
            const auto* viewer = GameObject::FindObjectOfType<LibraryBookViewer>();
            if (!viewer || !viewer->_isLoaded) return false;
            for (const auto& page : viewer->pages)
                if (page && page->pageUIData.pdfPage && (!page->rendered() || !page->narrationReady()))
                    return false;
            return true;
        });
        return GameObject::FindObjectOfType<LibraryBookViewer>();
    }

    // Waits until the viewer is gone, so that a later lookup cannot find the one that was just
    // closed.
    void CloseReader() {
        LibraryReader::ReturnToList();
        rig.PumpUntil([] { return GameObject::FindObjectOfType<LibraryBookViewer>(true) == nullptr; });
    }

    // gtest constructs the fixture anew for each test, so each has its own server and database,
    // and no reading or favourite carries over from another test.
    LibraryServerRig rig;
};

TEST_F(LibraryServerTest, TheClientReadsEveryShapeOfAnswerAndARefusalIsAFailureWithoutTheModal) {
    ASSERT_TRUE(rig.ready());
    const QuillaneAPI::Book featured = Await(rig, QuillaneLibraryAPI::GetFeaturedBook());
    EXPECT_EQ(featured.title, "Le lapin et la lune");
    EXPECT_TRUE(featured.readToMe());
    EXPECT_EQ(featured.numberOfPages, 5);
    EXPECT_EQ(Await(rig, QuillaneLibraryAPI::GetBook(featured.id)).pages.size(), 5u);
    const auto categories = Await(rig, QuillaneLibraryAPI::GetCategories(-1, 0u, 30u));
    ASSERT_FALSE(categories.categories.empty());
    EXPECT_EQ(categories.categories.front().books.at(0).id, featured.id);
    // The unsigned overload sends the same 32 bits: -1, the public catalogue.
    EXPECT_EQ(Await(rig, QuillaneLibraryAPI::GetCategories(0xFFFFFFFFu, 0u, 30u)).categories.size(),
              categories.categories.size());
    EXPECT_TRUE(Await(rig, QuillaneLibraryAPI::GetFavoritesBooks(rig.child->ID)).books.empty());
    EXPECT_TRUE(Await(rig, QuillaneLibraryAPI::SetFavoriteBook(rig.child->ID, featured.id, true)));
    EXPECT_EQ(Await(rig, QuillaneLibraryAPI::GetFavoritesBooks(rig.child->ID)).books.size(), 1u);

    // Another family's profile, and a book that does not exist: failures, no retry modal.
    for (const auto& refused : {QuillaneLibraryAPI::GetOngoingReading(rig.child->ID + 1),
                                QuillaneLibraryAPI::GetSimilarBooks(rig.child->ID, 999999)}) {
        // The task is pumped here rather than through Await, which would report the expected
        // failure as an error.
        ASSERT_TRUE(rig.PumpUntil([&] { return refused.done(); }));
        EXPECT_TRUE(refused.failed());
        // rfind with position 0 can match only at the very start, so this checks that the message
        // begins with LOAD_ERROR whatever follows it.
        EXPECT_EQ(refused.error().rfind(QuillaneLibraryAPI::LOAD_ERROR, 0), 0u) << refused.error();
    }
    EXPECT_FALSE(rig.rig.modal().IsShown());
}

TEST_F(LibraryServerTest, TheHomeShowsTheFeaturedBookAndItsRowsWithCoversOnScreenOnly) {
    ASSERT_TRUE(rig.ready());
    LibraryManager* manager = rig.OpenHome();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->recommendedCategoryData.categoryName, "Recommandés pour Léa");
    ASSERT_EQ(manager->themesCategoriesListData.categories.size(), 1u);
    EXPECT_FALSE(manager->ongoingReadingsView->activeSelf()); // nothing read yet
    // The covers on the screen arrive: the banner's picture, and the thumbnail both rows show (fetched once).
    ASSERT_TRUE(rig.PumpUntil(
        [&] { return manager->covers().queueLength() == 0 && manager->covers().downloadCount() >= 2; }));
    rig.Frames(40); // the page's fade
    std::vector<LibraryBook*> tiles = GameObject::FindObjectsOfType<LibraryBook>();
    ASSERT_FALSE(tiles.empty());
    // Checks both directions: a tile on the screen must have its cover, and one outside it must
    // not have loaded any.
    for (LibraryBook* tile : tiles)
        EXPECT_EQ(tile->coverIsLoaded, LibraryBook::OnScreen(tile->coverImage->rectTransform()));
    rig.Shoot("library_home.png");
    // Covers kept on disk are the ones asked for this visit.
    EXPECT_FALSE(manager->covers().coversCacheWhitelist().empty());
}

TEST_F(LibraryServerTest, CoversAreKeptOnDiskForTheNextVisitAndOnlyThoseAskedForStay) {
    ASSERT_TRUE(rig.ready());
    // Waits on the covers asked for, not on the download count, because on the second visit the
    // covers come from the disk and that count stays at 0.
    const auto coversShown = [&](LibraryManager* manager) {
        return rig.PumpUntil([&] {
            return manager->covers().queueLength() == 0 &&
                   manager->covers().coversCacheWhitelist().size() >= 2 &&
                   GameObject::FindObjectOfType<LibraryBook>()->coverImage->texture();
        });
    };
    LibraryManager* manager = rig.OpenHome();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(coversShown(manager));
    // A copy of the path, since the folder is still listed after the manager it came from has
    // gone.
    const std::filesystem::path folder = manager->covers().coversCachePath();
    const auto files = [&] {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.insert(entry.path().filename());
        return names;
    };
    const std::set<std::string> kept = files();
    EXPECT_EQ(kept.size(), 2u);
    for (const std::string& name : kept)
        EXPECT_EQ(name.size(), 32u); // the URL's MD5, in hex
    // The planted name has the 32 characters of a real cover's name but was not asked for in this
    // visit, so closing the home has to remove it and leave the other two.
    std::ofstream(folder / "0123456789ABCDEF0123456789ABCDEF") << "a cover of an earlier visit";

    // Closing the home keeps the covers asked for; the next visit reads them from the disk.
    SceneManager::LoadScene(SceneLabel::Skate);
    rig.Frames(2);
    EXPECT_EQ(files(), kept);
    manager = rig.OpenHome();
    ASSERT_TRUE(coversShown(manager));
    EXPECT_EQ(manager->covers().downloadCount(), 0);

    // Without the disk cache nothing is written nor kept: closing the home empties the folder.
    SettingsStore::Main().SetInt(CoverLoader::DISABLE_CACHE, 1);
    SceneManager::LoadScene(SceneLabel::Skate);
    rig.Frames(2);
    manager = rig.OpenHome();
    // An empty queue alone would also hold before the first cover is requested, so two downloads
    // are required as well. They show that the covers are fetched again although the earlier
    // visits had them on disk.
    ASSERT_TRUE(rig.PumpUntil(
        [&] { return manager->covers().downloadCount() >= 2 && manager->covers().queueLength() == 0; }));
    SceneManager::LoadScene(SceneLabel::Skate);
    rig.Frames(2);
    EXPECT_TRUE(files().empty());
}

TEST_F(LibraryServerTest, AFivePageBookHasSixPagesOnThreeSheetsAndEndsOnPageFiveAlone) {
    ASSERT_TRUE(rig.ready());
    LibraryBookViewer* viewer = OpenBook(0);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->pages.size(), 6u);
    EXPECT_FALSE(viewer->pages[0]->pageUIData.pdfPage.has_value());
    // The blank takes index 0, so printed page n sits at index n and has PageIndex n - 1: entry 5
    // is page 5, with PageIndex 4.
    EXPECT_EQ(viewer->pages[5]->PageIndex(), 4);
    EXPECT_EQ(viewer->_flipBook->sheetCount(), 3);
    EXPECT_EQ(viewer->_flipBook->currentPaper(), 1);
    EXPECT_EQ(ProgressText(), "Page 1-2 sur 5");
    EXPECT_FALSE(viewer->nextButton->activeSelf());
    // Paper p shows pages 2p - 1 and 2p: paper 2 gives 3-4, and paper 3 gives 5 alone because the
    // book has no page 6.
    viewer->_flipBook->Next();
    EXPECT_EQ(ProgressText(), "Page 3-4 sur 5");
    viewer->_flipBook->Next();
    EXPECT_EQ(ProgressText(), "Page 5 sur 5");
    EXPECT_TRUE(viewer->nextButton->activeSelf());
    // A further Next changes nothing, since paper 3 is the last; the end page is asked for
    // separately.
    viewer->_flipBook->Next(); // the last spread
    EXPECT_EQ(viewer->_flipBook->currentPaper(), 3);
    viewer->ShowEndPage();
    rig.Frames(30);
    EXPECT_TRUE(viewer->endPage->activeSelf());
    rig.Shoot("library_end_page.png");
    GameObject::FindObjectOfType<LibraryReader>()->ReadBook(false);
    rig.Frames(10);
    rig.Shoot("library_book_sheet.png");
}

TEST_F(LibraryServerTest, ASpreadShownThreeSecondsIsReportedAndTheBookReopensOnTheNextSpread) {
    ASSERT_TRUE(rig.ready());
    LibraryBookViewer* viewer = OpenBook(0);
    ASSERT_NE(viewer, nullptr);
    viewer->_flipBook->Next(); // pages 1-2 shown too briefly: nothing reported
    // 240 frames of 1/60 s make the four seconds, one more than the three a spread needs to be
    // reported.
    rig.Frames(4 * 60);
    viewer->_flipBook->Next(); // pages 3-4 shown 4 s: reported
    rig.PumpUntil([&] { return viewer->lastReadPageNumber == 4 && viewer->pagesReadTimer < 1; });
    EXPECT_EQ(viewer->lastReadPageNumber, 4);
    // One row for each page of the spread 3-4, and none for 1-2. Query gives its values as text,
    // hence "2".
    const auto read = rig.server.Query("SELECT COUNT(*) FROM library_pages_read");
    EXPECT_EQ(read.at(0).at(0), "2");

    // No page number is negative, so -1 stands for "not told yet" in the wait below.
    std::int32_t told = -1;
    LibraryManager::Instance()->OnLastPageChange.Subscribe(
        [&](std::uint32_t, std::int32_t page) { told = page; });
    rig.Frames(4 * 60);
    CloseReader();
    ASSERT_TRUE(rig.PumpUntil([&] { return told >= 0; }));
    EXPECT_EQ(told, 5); // the last spread (page 5) was shown long enough too

    // The tile follows; opened again from "page 4" the book shows pages 5 and 6.
    viewer = nullptr;
    LibraryManager* manager = LibraryManager::Instance();
    // Opened through the manager that is still there, because the fixture's OpenBook would load
    // the home again. Page 4 ends paper 2, so reading resumes on paper 3.
    manager->OpenBook(manager->recommendedCategoryData.books.front(), 4);
    ASSERT_TRUE(rig.PumpUntil([] { return GameObject::FindObjectOfType<LibraryReader>() != nullptr; }));
    GameObject::FindObjectOfType<LibraryReader>()->ReadBook(true);
    ASSERT_TRUE(rig.PumpUntil([] {
        const auto* open = GameObject::FindObjectOfType<LibraryBookViewer>();
        return open && open->_isLoaded;
    }));
    EXPECT_EQ(GameObject::FindObjectOfType<LibraryBookViewer>()->_flipBook->currentPaper(), 3);
    EXPECT_EQ(ProgressText(), "Page 5 sur 5");
}

TEST_F(LibraryServerTest, AWordWithAnApostropheIsFoundThroughTheReplacementCharacter) {
    ASSERT_TRUE(rig.ready());
    LibraryBookViewer* viewer = OpenBook(0);
    ASSERT_NE(viewer, nullptr);
    BookPageUI& page = *viewer->pages[2]; // "Le lapin aimait / l'herbe de la lune."
    // maxIndex marks how far the search has come in the page's text: each word found moves it
    // forward, so the second word must end up beyond the first.
    page.ShowWord("lapin");
    const int afterLapin = page.maxIndex;
    EXPECT_GT(afterLapin, 0);
    page.ShowWord("l'herbe");
    EXPECT_TRUE(page.uiZoom->shown());
    EXPECT_GT(page.maxIndex, afterLapin);
    page.ShowWord("nuage"); // not on the page: the next search starts over
    EXPECT_EQ(page.maxIndex, 0);
}

TEST_F(LibraryServerTest, ReadToMeMovesTheMagnifierWordByWordAndTurnsThePage) {
    ASSERT_TRUE(rig.ready());
    LibraryBookViewer* viewer = OpenBook(0);
    ASSERT_NE(viewer, nullptr);
    rig.Shoot("library_reader_spread.png");
    BookPageUI& left = *viewer->pages[1];
    std::vector<std::string> said;
    left.synchronizer->OnTextSynchronized.Subscribe([&](const std::string& word) { said.push_back(word); });
    std::vector<Vector2> places;
    ReadManager::Instance()->controls->TriggerPlay();
    // PumpUntil calls this condition before each frame, so it also serves as a probe that records
    // where the magnifier stands. It ends when reading reaches index 2, the right page.
    ASSERT_TRUE(rig.PumpUntil([&] {
        if (left.uiZoom->shown()) {
            const Vector2 at = static_cast<RectTransform&>(left.uiZoom->transform()).anchoredPosition();
            // A place is added only when it differs from the last one, so a word held for many
            // frames counts once.
            if (places.empty() || places.back().x != at.x || places.back().y != at.y) places.push_back(at);
            // Saved again under the same name on each frame the third place is held, so the last
            // of these frames is the picture that remains.
            if (places.size() == 3) rig.Shoot("library_reader_magnifier.png");
        }
        return viewer->_autoReadPageIndex == 2;
    }));
    EXPECT_EQ(said, (std::vector<std::string>{"il", "était", "une", "fois", "un", "petit", "lapin"}));
    EXPECT_EQ(places.size(), said.size()); // one place a word
    EXPECT_FALSE(left.uiZoom->shown());    // hidden once the page is finished
    // The right page read to its end, the book turns by itself and reads on.
    ASSERT_TRUE(rig.PumpUntil([&] { return viewer->_flipBook->currentPaper() == 2; }));
    EXPECT_TRUE(viewer->isAutoReading);
    EXPECT_EQ(ProgressText(), "Page 3-4 sur 5");
}

} // namespace
} // namespace Quillane
