#pragma once

#include <string>

namespace Quillane::Server {

struct Mail {
    std::string to;
    std::string subject;
    std::string body; // plain UTF-8 text
};

} // namespace Quillane::Server
