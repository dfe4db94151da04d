#pragma once

#include <string>

namespace Quillane {

// The end of one HTTP call. A failure below HTTP (no connection, name resolution, time-out, refused
// protocol) has networkError set, status 0 and the transport's text in error.
struct HttpResponse {
    long status = 0;
    std::string body;
    std::string error;
    bool networkError = false;

    bool isHttpError() const { return !networkError && status >= 400; }
};

} // namespace Quillane
