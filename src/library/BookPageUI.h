#pragma once

#include "library/BookPageSynchronizer.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "wire/LibraryBodies.h"

#include <memory>
#include <optional>
#include <string>

namespace Quillane {

class AudioClip;
class AudioSource;
class BookPageUIZoom;
class FlipBookPage;
class PdfDocument;
class RawImage;
class RectTransform;

// What one page of an opened book shows: a PDF page (none for a blank page) and the book's record of
// it (none when the book does not describe that page).
struct PageUIData {
    std::shared_ptr<PdfDocument> pdf;
    std::optional<int> pdfPage; // 0-based
    std::optional<QuillaneAPI::BookPage> bookPage;
};

// One page of the book: loads its narration, draws its PDF page on the document's worker at most
// 1024 px high, plays its narration through a synchronizer and moves its magnifier to each spoken word.
class BookPageUI : public Component {
public:
    // A page object under parent (it fills it), loading at once.
    static BookPageUI& Create(RectTransform& parent, PageUIData data, Ref<AudioSource> narration, int index);

    Event<BookPageUI&> OnPageReadFinished;
    Vector2 searchResultPadding{2, 4}; // PDF units
    Ref<RawImage> pageRender;
    Ref<BookPageUIZoom> uiZoom;
    Ref<RectTransform> loader;
    PageUIData pageUIData;
    std::unique_ptr<BookPageSynchronizer> synchronizer;
    int maxIndex = 0;
    int index = 0; // in the viewer's list

    int PageIndex() const { return pageUIData.pdfPage.value_or(0); }
    std::uint32_t PageID() const { return pageUIData.bookPage ? pageUIData.bookPage->id : 0; }
    bool rendered() const { return _rendered; }
    bool narrationReady() const { return synchronizer != nullptr; }

    // Read-to-me: start (a page without synchronizer finishes at once) or pause this page.
    void Read();
    void Pause();
    // A spoken word: the magnifier goes to its next whole-word occurrence.
    void ShowWord(const std::string& word);

    static constexpr int MAX_RENDER_HEIGHT = 1024;
    static constexpr double POLL_SECONDS = 0.1;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Task Load();
    Task Render();
    void Finish();

    Ref<AudioSource> _narration;
    Ref<FlipBookPage> _turnPicture;
    bool _rendered = false;
};

} // namespace Quillane
