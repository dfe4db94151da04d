/*
 * Loads a PDF into a turning book and keeps track of what has been read. LoadBook builds the
 * pages, FillWidget pairs them into sheets and opens a spread, and later turns come in through
 * OnFlip. Entry i of pages holds PDF page i - 1, so paper c shows entries 2c - 1 and 2c.
 * previousPaperIndex names the spread being timed by pagesReadTimer. ReadManager's events switch
 * reading aloud on and off, and a finished page leads to the next one or to a turn.
 */
#include "library/LibraryBookViewer.h"

#include "library/BookFiles.h"
#include "library/BookPageUI.h"
#include "library/FlipBook.h"
#include "library/LibraryBookReadProgress.h"
#include "library/LibraryManager.h"
#include "library/QuillaneLibraryAPI.h"
#include "library/ReadManager.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/gui/RectTransform.h"
#include "platform/media/PdfDocument.h"
#include "platform/media/PdfError.h"

#include <algorithm>

namespace Quillane {

BookPageUI* LibraryBookViewer::Page(int index) const {
    if (index < 0 || index >= static_cast<int>(pages.size())) return nullptr;
    return pages[static_cast<std::size_t>(index)].get();
}

void LibraryBookViewer::Start() {
    if (ReadManager* read = ReadManager::Instance()) {
        read->OnReadStart.Subscribe([this] { OnStartReading(); });
        read->OnReadStop.Subscribe([this] { OnPauseReading(); });
    }
    if (nextButton) nextButton->SetActive(false);
    // The app may be ended while in the background, so the spread in view is reported as it goes
    // there.
    _pause = Application::pauseChanged().Subscribe([this](bool paused) {
        if (paused) IncrementPagesRead();
    });
    _quit = Application::quitting().Subscribe([this] { IncrementPagesRead(); });
    StartTask(LoadBook());
}

void LibraryBookViewer::OnDestroy() {
    Application::pauseChanged().Unsubscribe(_pause);
    Application::quitting().Unsubscribe(_quit);
    if (!_isLoaded) return;
    // Leaving the reader: the tiles and the ongoing row learn where the book was left, also when the
    // last spread was not shown long enough to count (the pages reported before still stand).
    const std::uint32_t bookId = _book.id;
    const std::int32_t pageCount = _book.numberOfPages;
    // Takes the id and page count by value, as the report may be answered after the viewer is
    // gone. A 12-page book left at 11 is listed as ongoing; at 12 it is taken off.
    const auto relay = [bookId, pageCount](int last) {
        LibraryManager* manager = LibraryManager::Instance();
        if (!manager) return;
        manager->OnLastPageChange.Invoke(bookId, last);
        if (last < pageCount)
            manager->AddToOngoing(bookId);
        else
            manager->RemoveFromOngoing(bookId);
    };
    if (isAutoReading || pagesReadTimer >= pageReadDuration)
        IncrementPagesRead(relay);
    else if (lastReadPageNumber > 0)
        relay(lastReadPageNumber);
}

Task LibraryBookViewer::LoadBook() {
    if (const LibraryManager* manager = LibraryManager::Instance()) {
        _book = manager->selectedBook;
        lastReadPageNumber = manager->selectedBookLastPageNumber;
    }
    pages.clear();
    _currentPaperReadingIndex = _autoReadPageIndex = 0;
    // _isLoaded stays false when loading stops early, so no time is counted and OnDestroy reports
    // nothing.
    _isLoaded = isAutoReading = false;
    if (Loading) Loading->SetActive(true);
    if (Controls) Controls->SetActive(false);
    _flipBook->StartFlippingPaper = 0;
    _flipBook->OnFlip.Subscribe([this] { OnFlip(); });

    auto download = BookFiles::LoadFile(_book.pdf);
    co_await download.Wait();
    if (download.failed()) {
        Log::Warning("An error occurred {}", download.error());
        co_return;
    }
    if (download.result().empty()) co_return;
    try {
        PDFDocument = PdfDocument::Open(download.result());
    } catch (const PdfError& error) {
        Log::Warning("An error occurred {}", error.what());
        co_return;
    }
    const int count = PDFDocument->PageCount();
    const Ref<AudioSource> narration =
        ReadManager::Instance() ? ReadManager::Instance()->audioSource() : nullptr;
    RectTransform& holder = *_flipBook->rectTransform().parentRect();
    // Makes the number of entries even, as a sheet takes two: 5 pages give 5 + 1 = 6, and 4 pages
    // give 4 + 1 + 1 = 6.
    const int entries = count + 1 + (count % 2 == 0 ? 1 : 0);
    for (int i = 0; i < entries; ++i) {
        PageUIData data;
        if (i >= 1 && i <= count) {
            data.pdf = PDFDocument;
            data.pdfPage = i - 1;
            if (const QuillaneAPI::BookPage* page = _book.GetBookPage(i - 1)) data.bookPage = *page;
        }
        BookPageUI& page = BookPageUI::Create(holder, std::move(data), narration, i);
        page.OnPageReadFinished.Subscribe([this](BookPageUI& finished) { OnPageFinished(finished); });
        pages.push_back(page);
        _pageIds.push_back(page.PageID());
    }
    _isLoaded = true;
    if (Loading) Loading->SetActive(false);
    if (Controls) Controls->SetActive(true);
    FillWidget();
}

void LibraryBookViewer::FillWidget() {
    FlipBook& book = *_flipBook;
    book.ClearSheets();
    for (std::size_t s = 0; s + 1 < pages.size(); s += 2) {
        book.EndFlippingPaper = book.sheetCount() - 1;
        book.AddSheet(static_cast<RectTransform&>(pages[s]->transform()),
                      static_cast<RectTransform&>(pages[s + 1]->transform()));
    }
    const int count = PDFDocument->PageCount();
    // Keeps paper 0, with the leading blank, out of reach when turning back.
    book.StartFlippingPaper = 1;
    // Three sheets leave the limit at 1. With 5 pages it rises to 2, so paper 3 can show page 5
    // alone; with 4 it stays, and paper 2 with pages 3 and 4 is the last.
    book.EndFlippingPaper += count % 2;
    // The spread after the last one reported, never past the book's last spread.
    const int paper = std::clamp(lastReadPageNumber / 2 + 1, 1, book.EndFlippingPaper + 1);
    // Page 4 reported last gives 4 / 2 + 1 = 3, the spread of pages 5 and 6. SetCurrentPaper
    // raises no OnFlip, so the two steps below are done by hand.
    book.SetCurrentPaper(paper);
    previousPaperIndex = paper;
    ShowProgress();
}

void LibraryBookViewer::Update() {
    if (_isLoaded) pagesReadTimer = std::min(pageReadDuration, pagesReadTimer + Time::deltaTime());
}

void LibraryBookViewer::OnFlip() {
    // Has to come first: it reports the spread in previousPaperIndex, which the next line replaces
    // with the new one.
    IncrementPagesRead();
    previousPaperIndex = _flipBook->currentPaper();
    ShowProgress();
    if (isAutoReading) ContinueReading();
}

void LibraryBookViewer::IncrementPagesRead(std::function<void(int)> callback) {
    if (!_isLoaded || !PDFDocument) return;
    if (!isAutoReading && pagesReadTimer < pageReadDuration) {
        pagesReadTimer = 0;
        return;
    }
    // Paper 2 gives a = 4 and b = 3, so pages 3 and 4 are reported and the last is 4. Paper 3 of a
    // 5-page book gives a = 6, past the end, and leaves page 5 alone.
    const int a = std::max(1, 2 * previousPaperIndex);
    const int b = std::max(0, a - 1);
    const auto idOf = [this](int index) {
        return index < static_cast<int>(_pageIds.size()) ? _pageIds[static_cast<std::size_t>(index)] : 0u;
    };
    std::vector<std::uint32_t> ids{idOf(b)};
    lastReadPageNumber = b;
    if (PDFDocument->PageCount() >= a) {
        ids.push_back(idOf(a));
        lastReadPageNumber += 1;
    }
    // A page the book does not describe has no id to report.
    std::erase(ids, 0u);
    const Ref<LibraryBookViewer> self(*this);
    // Runs after a successful call, or at once with nothing to report. The last page is copied,
    // since the member may have moved on before the answer comes.
    auto done = [self, callback = std::move(callback), last = lastReadPageNumber] {
        if (callback) callback(last);
        if (self) self->pagesReadTimer = 0;
    };
    if (ids.empty()) return done();
    QuillaneLibraryAPI::IncrementPageRead(LibraryManager::CurrentProfileId(), ids)
        .Then([done](const LibraryTask<bool>& call) {
            if (!call.failed()) done();
        });
}

void LibraryBookViewer::ShowProgress() {
    if (!PDFDocument || !bookReadProgress) return;
    const int c = _flipBook->currentPaper();
    const int total = PDFDocument->PageCount();
    if (c >= 1) {
        const int first = Page(2 * c - 1) ? Page(2 * c - 1)->PageIndex() + 1 : 1;
        if (c < _flipBook->sheetCount() && Page(2 * c))
            bookReadProgress->ShowSpread(first, Page(2 * c)->PageIndex() + 1, total);
        else
            bookReadProgress->Show(first, total);
    } else {
        bookReadProgress->Show(Page(0) ? Page(0)->PageIndex() + 1 : 1, total);
    }
    if (nextButton) nextButton->SetActive(2 * c >= total);
}

void LibraryBookViewer::OnStartReading() {
    isAutoReading = true;
    ContinueReading();
}

void LibraryBookViewer::OnPauseReading() {
    isAutoReading = false;
    if (BookPageUI* page = Page(_autoReadPageIndex)) page->Pause();
}

void LibraryBookViewer::ContinueReading() {
    const int c = _flipBook->currentPaper();
    // An unchanged paper means reading resumes on the page where it was paused. On a new one the
    // old page is paused and reading starts at the left page, entry 5 for paper 3.
    if (c != _currentPaperReadingIndex) {
        if (BookPageUI* page = Page(_autoReadPageIndex)) page->Pause();
        _currentPaperReadingIndex = c;
        _autoReadPageIndex = std::max(0, 2 * c - 1);
    }
    if (BookPageUI* page = Page(_autoReadPageIndex)) page->Read();
}

void LibraryBookViewer::OnPageFinished(BookPageUI& page) {
    if (!isAutoReading || page.index != _autoReadPageIndex) return;
    // Odd entries are left pages: after one, reading goes on to the right page without a turn.
    // After a right page the turn itself carries it on, as OnFlip calls ContinueReading.
    if (_autoReadPageIndex % 2 == 1) {
        IncrementPagesRead();
        ++_autoReadPageIndex;
        if (BookPageUI* next = Page(_autoReadPageIndex))
            next->Read();
        else if (ReadManager* read = ReadManager::Instance())
            read->StopRead();
    } else if (!_flipBook->FlipNext()) {
        if (ReadManager* read = ReadManager::Instance()) read->StopRead(); // the book's end
    }
}

void LibraryBookViewer::ShowEndPage() {
    if (ReadManager* read = ReadManager::Instance()) read->StopRead();
    if (endPage) endPage->SetActive(true);
    // No turn follows the last spread, so it is reported here.
    IncrementPagesRead();
}

} // namespace Quillane
