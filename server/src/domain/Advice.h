#pragma once

#include <string>

namespace Quillane::Server {

// The parents' advice of the moment, with an activity idea and a fact in the corner of the page.
struct Advice {
    std::string advice;
    std::string resource;
    std::string resourceLink;
    std::string bottomLeftTitle;
    std::string bottomLeftText;
};

} // namespace Quillane::Server
