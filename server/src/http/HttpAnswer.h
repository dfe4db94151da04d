#pragma once

#include "http/FileSpan.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quillane::Server {

// What the server answers to one request: a text body, or a stretch of a file.
struct HttpAnswer {
    int status = 200;
    std::string contentType;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers; // beside Content-Type and Content-Length
    std::shared_ptr<const FileSpan> file;                     // when set, the body instead of `body`
};

} // namespace Quillane::Server
