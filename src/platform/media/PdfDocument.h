#pragma once

#include "platform/media/PdfGeometry.h"
#include "platform/media/PdfRenderJob.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Quillane {

class PdfPageRenderer;
class PdfPageText;

// A PDF opened from bytes (poppler-cpp). The calling thread reads sizes and searches the text; page
// renders run on a worker thread of the document's own, with a poppler document of its own opened
// from the same bytes, one page after the other in the order asked, so drawing never holds up a
// frame. Destroying the document drops the renders still waiting and waits for the one under way.
class PdfDocument {
public:
    // Throws PdfError when the bytes are not a PDF that can be read.
    static std::shared_ptr<PdfDocument> Open(std::string bytes);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    int PageCount() const;
    // In PDF units; throws PdfError for a page that does not exist.
    PdfSize PageSize(int page) const;

    // Queues a render of the page at exactly width x height pixels; poll the job.
    std::shared_ptr<PdfRenderJob> RenderAsync(int page, int width, int height);

    // The page's text (words, spaces and line breaks) and every whole-word occurrence of word in it,
    // in reading order (empty for a page that does not exist).
    const std::u32string& PageText(int page);
    std::vector<PdfTextMatch> FindWholeWord(int page, std::string_view word);

private:
    explicit PdfDocument(std::shared_ptr<const std::string> bytes);
    const PdfPageText* TextOf(int page);
    void Work();

    std::shared_ptr<const std::string> _bytes;
    std::unique_ptr<PdfPageRenderer> _reader;
    std::vector<std::unique_ptr<PdfPageText>> _texts;

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::shared_ptr<PdfRenderJob>> _queue;
    bool _stopping = false;
    std::thread _worker;
};

} // namespace Quillane
