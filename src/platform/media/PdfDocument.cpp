/*
 * Answers page counts, sizes and text on the calling side through _reader, and passes renders to a
 * worker as shared jobs. A job goes from RenderAsync through _queue to Work, which ends it with
 * Finish or Fail. _mutex guards _queue and _stopping; the text cache in _texts has no lock, so
 * PageText and FindWholeWord must not run at the same time on two threads.
 */
#include "platform/media/PdfDocument.h"

#include "platform/media/PdfError.h"
#include "platform/media/PdfPageRenderer.h"
#include "platform/media/PdfPageText.h"

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-page.h>

#include <utility>

namespace Quillane {

std::shared_ptr<PdfDocument> PdfDocument::Open(std::string bytes) {
    return std::shared_ptr<PdfDocument>(
        new PdfDocument(std::make_shared<const std::string>(std::move(bytes))));
}

PdfDocument::PdfDocument(std::shared_ptr<const std::string> bytes)
    : _bytes(std::move(bytes)), _reader(std::make_unique<PdfPageRenderer>(_bytes)) {
    // One empty slot per page, filled by TextOf on first use.
    _texts.resize(static_cast<std::size_t>(_reader->PageCount()));
    // Started last: if opening the reader or the resize throws, there is no running thread left
    // unjoined.
    _worker = std::thread([this] { Work(); });
}

PdfDocument::~PdfDocument() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        // Callers may still hold these jobs, and without Fail their polling of done() would never
        // end.
        for (const auto& job : _queue)
            job->Fail("the document was closed");
        _queue.clear();
    }
    // The lock is released first, because the worker needs _mutex to see _stopping; joining under
    // it would hang.
    _wake.notify_all();
    _worker.join();
}

int PdfDocument::PageCount() const {
    return _reader->PageCount();
}

PdfSize PdfDocument::PageSize(int page) const {
    if (page < 0 || page >= PageCount()) throw PdfError("no page " + std::to_string(page));
    const std::unique_ptr<poppler::page> p(_reader->document().create_page(page));
    if (!p) throw PdfError("page " + std::to_string(page) + " unreadable");
    const poppler::rectf box = p->page_rect();
    return {box.width(), box.height()};
}

std::shared_ptr<PdfRenderJob> PdfDocument::RenderAsync(int page, int width, int height) {
    auto job = std::make_shared<PdfRenderJob>(page, width, height);
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(job);
    }
    _wake.notify_one();
    return job;
}

void PdfDocument::Work() {
    // Opened here, so this thread's poppler objects are its own.
    std::unique_ptr<PdfPageRenderer> renderer;
    // An exception leaving the thread would end the program, so a failed open stays a null
    // renderer and each job fails with a message instead.
    try {
        renderer = std::make_unique<PdfPageRenderer>(_bytes);
    } catch (const PdfError&) {
    }
    for (;;) {
        std::shared_ptr<PdfRenderJob> job;
        {
            std::unique_lock lock(_mutex);
            // The condition also covers spurious wake-ups and a job queued before the wait began.
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_stopping) return;
            job = std::move(_queue.front());
            _queue.pop_front();
        }
        // Drawing happens outside the lock, so RenderAsync can queue more meanwhile. A wrong page
        // or size surfaces here as a failed job, not at the call.
        try {
            if (!renderer) throw PdfError("the PDF could not be opened for drawing");
            job->Finish(renderer->Render(job->page, job->width, job->height));
        } catch (const std::exception& error) {
            job->Fail(error.what());
        }
    }
}

const PdfPageText* PdfDocument::TextOf(int page) {
    if (page < 0 || page >= static_cast<int>(_texts.size())) return nullptr;
    // A reference to the slot, so the assignment below fills the cache; a page that cannot be
    // created leaves it null and is tried again next time.
    std::unique_ptr<PdfPageText>& text = _texts[static_cast<std::size_t>(page)];
    if (!text) {
        const std::unique_ptr<poppler::page> p(_reader->document().create_page(page));
        if (!p) return nullptr;
        text = std::make_unique<PdfPageText>(*p);
    }
    return text.get();
}

const std::u32string& PdfDocument::PageText(int page) {
    // Static, because a reference to it is returned.
    static const std::u32string none;
    const PdfPageText* text = TextOf(page);
    return text ? text->text() : none;
}

std::vector<PdfTextMatch> PdfDocument::FindWholeWord(int page, std::string_view word) {
    const PdfPageText* text = TextOf(page);
    if (!text) return {};
    const std::unique_ptr<poppler::page> p(_reader->document().create_page(page));
    return p ? text->FindWholeWord(*p, word) : std::vector<PdfTextMatch>{};
}

} // namespace Quillane
