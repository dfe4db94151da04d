#pragma once

#include <stdexcept>
#include <string>

namespace Quillane {

// A text that is not JSON, or JSON whose shape does not fit the record it is read into.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Quillane
