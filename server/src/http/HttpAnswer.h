#pragma once

#include <string>

namespace Quillane::Server {

// What the server answers to one request.
struct HttpAnswer {
    int status = 200;
    std::string contentType;
    std::string body;
};

} // namespace Quillane::Server
