/*
 * Holds a render's outcome under one mutex, with _done set in the same locked step as the picture
 * or error, so a poller that sees done() also finds the result.
 */
#include "platform/media/PdfRenderJob.h"

#include <utility>

namespace Quillane {

bool PdfRenderJob::done() const {
    std::lock_guard lock(_mutex);
    return _done;
}

bool PdfRenderJob::failed() const {
    std::lock_guard lock(_mutex);
    return _done && !_error.empty();
}

std::string PdfRenderJob::error() const {
    std::lock_guard lock(_mutex);
    return _error;
}

RgbaPicture PdfRenderJob::Take() {
    std::lock_guard lock(_mutex);
    return std::exchange(_picture, {});
}

void PdfRenderJob::Finish(RgbaPicture picture) {
    std::lock_guard lock(_mutex);
    _picture = std::move(picture);
    _done = true;
}

void PdfRenderJob::Fail(std::string error) {
    std::lock_guard lock(_mutex);
    // failed() recognises a failure by a non-empty _error, so an empty message needs a substitute.
    _error = error.empty() ? "render failed" : std::move(error);
    _done = true;
}

} // namespace Quillane
