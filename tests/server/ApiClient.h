#pragma once

#include "RawAnswer.h"

#include "json/JsonMapper.h"

#include <httplib.h>

#include <string>

namespace Quillane::Testing {

template <class TResult> struct Answer {
    int status = 0;
    TResult result;
};

// Posts JSON bodies to a server on the loopback, over one kept-alive connection.
class ApiClient {
public:
    explicit ApiClient(int port) : _client("127.0.0.1", port) {
        _client.set_keep_alive(true);
        _client.set_tcp_nodelay(true);
        _client.set_read_timeout(60, 0);
    }

    RawAnswer PostRaw(const std::string& path, const std::string& body, const std::string& bearer = {}) {
        httplib::Headers headers;
        if (!bearer.empty()) headers.emplace("Authorization", "Bearer " + bearer);
        auto result = _client.Post(path.c_str(), headers, body, "application/json");
        if (!result) return {};
        return {result->status, result->body, result->get_header_value("Content-Type")};
    }

    RawAnswer Get(const std::string& path) {
        auto result = _client.Get(path.c_str());
        if (!result) return {};
        return {result->status, result->body, result->get_header_value("Content-Type")};
    }

    // The answer parsed as TResult (every answer of the server, error or not, is that record).
    template <class TResult, class TBody>
    Answer<TResult> Post(const std::string& path, const TBody& body, const std::string& bearer = {}) {
        const RawAnswer raw = PostRaw(path, Serialize(body), bearer);
        return {raw.status, Parse<TResult>(raw.body)};
    }

private:
    httplib::Client _client;
};

} // namespace Quillane::Testing
