#pragma once

#include <stdexcept>

namespace Quillane {

// A journey line that cannot be read; the message says why and how to write it.
class JourneySyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Quillane
