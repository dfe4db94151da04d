#pragma once

#include "platform/media/RgbaPicture.h"

#include <mutex>
#include <string>

namespace Quillane {

// One page render handed to a document's worker. The caller polls done() (the main thread does every
// 100 ms) and then takes the picture, or reads the error when it failed.
class PdfRenderJob {
public:
    PdfRenderJob(int page, int width, int height) : page(page), width(width), height(height) {}

    const int page;
    const int width;
    const int height;

    bool done() const;
    bool failed() const;
    std::string error() const;
    // The rendered picture, once (empty before done() and after a failure).
    RgbaPicture Take();

    // The worker's side.
    void Finish(RgbaPicture picture);
    void Fail(std::string error);

private:
    mutable std::mutex _mutex;
    bool _done = false;
    std::string _error;
    RgbaPicture _picture;
};

} // namespace Quillane
