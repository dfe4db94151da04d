#pragma once

#include "http/HttpAnswer.h"
#include "http/RequestContext.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quillane::Server {

// A file to answer a GET with, and how caches may keep it.
struct ServedFile {
    std::string path; // a path the server made, never one from the request
    std::string mediaType;
    std::string etag;          // quoted: "\"3fa2…\""
    std::int64_t lastModified; // unix seconds
    std::string cacheControl;
};

// The answer to a GET of a file: 200 with the whole file, 206 with the one byte range asked for
// (Range, unless an If-Range no longer matches), 304 when the client's copy is current
// (If-None-Match, else If-Modified-Since), 416 for a range past the end, 404 when the file cannot
// be opened. A Range of several ranges, or one that cannot be read, gets the whole file, as HTTP
// allows.
class FileAnswer {
public:
    static HttpAnswer Of(const ServedFile& file, const RequestContext::Conditions& conditions);

    // An IMF-fixdate ("Sun, 06 Nov 1994 08:49:37 GMT"), and back (nullopt when it is not one).
    static std::string HttpDate(std::int64_t unixSeconds);
    static std::optional<std::int64_t> ParseHttpDate(const std::string& text);
};

} // namespace Quillane::Server
