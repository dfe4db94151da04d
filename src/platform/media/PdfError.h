#pragma once

#include <stdexcept>
#include <string>

namespace Quillane {

// A PDF that cannot be opened or a page that does not exist.
class PdfError : public std::runtime_error {
public:
    explicit PdfError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace Quillane
