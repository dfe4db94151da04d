#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "wire/LibraryBodies.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Quillane {

class BookPageUI;
class FlipBook;
class GameObject;
class LibraryBookReadProgress;
class PdfDocument;

// The reading view: downloads the book's PDF, makes its pages (a blank first, the PDF's pages, a
// blank last when their number is even) on the sheets of the page-curl book, opens on the spread after
// the last page reported, counts a spread as read once shown 3 s (or read aloud), shows the
// progress, and reads the book aloud page after page, turning its pages, when read-to-me is on.
class LibraryBookViewer : public Component {
public:
    Ref<FlipBook> _flipBook;
    Ref<GameObject> Controls;
    Ref<GameObject> Loading;
    Ref<GameObject> nextButton; // shown on the last spread, leads to the end page
    Ref<GameObject> endPage;
    Ref<LibraryBookReadProgress> bookReadProgress;

    std::vector<Ref<BookPageUI>> pages;
    QuillaneAPI::Book _book;
    std::shared_ptr<PdfDocument> PDFDocument;
    int _currentPaperReadingIndex = 0;
    int _autoReadPageIndex = 0;
    bool _isLoaded = false;
    bool isAutoReading = false;
    float pagesReadTimer = 0;
    float pageReadDuration = 3;
    int previousPaperIndex = 0;
    int lastReadPageNumber = 0;

    // The next button's action.
    void ShowEndPage();
    // Reports the spread shown before the last turn as read, if it was shown long enough (or read
    // aloud); then calls back with the last page reported (the viewer may be gone by then).
    void IncrementPagesRead(std::function<void(int)> callback = {});
    void ShowProgress();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Task LoadBook();
    void FillWidget();
    void OnFlip();
    void OnStartReading();
    void OnPauseReading();
    void ContinueReading();
    void OnPageFinished(BookPageUI& page);
    BookPageUI* Page(int index) const;

    std::vector<std::uint32_t> _pageIds; // kept apart: the pages go before the viewer when the scene closes
    Subscription _pause = 0;
    Subscription _quit = 0;
};

} // namespace Quillane
