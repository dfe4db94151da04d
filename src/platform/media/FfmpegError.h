#pragma once

#include <string>

extern "C" {
#include <libavutil/error.h>
}

namespace Quillane {

// FFmpeg's readable text for one of its negative error codes.
inline std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

} // namespace Quillane
