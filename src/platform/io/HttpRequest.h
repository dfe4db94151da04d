#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Quillane {

// One HTTP call: a GET of bytes, or a POST of a raw body with its headers.
struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url; // http:// or https:// only
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body; // sent as is with Post; an empty body sends no bytes
    std::chrono::milliseconds timeout{60000};
    bool followRedirects = false;              // file downloads may; backend calls never do
    std::size_t maxResponseBytes = 256u << 20; // a longer answer fails as a network error
};

} // namespace Quillane
