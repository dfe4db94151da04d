#pragma once

#include <string>

namespace Quillane::Testing {

// One HTTP answer as the server sent it.
struct RawAnswer {
    int status = 0; // 0 when the request failed below HTTP
    std::string body;
    std::string contentType;
};

} // namespace Quillane::Testing
