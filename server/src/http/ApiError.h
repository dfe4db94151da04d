#pragma once

#include <stdexcept>
#include <string>

namespace Quillane::Server {

// Thrown by a handler to answer with an HTTP error status and {"error": code}.
class ApiError : public std::runtime_error {
public:
    ApiError(int status, std::string code)
        : std::runtime_error(code), status(status), code(std::move(code)) {}
    int status;
    std::string code;
};

} // namespace Quillane::Server
