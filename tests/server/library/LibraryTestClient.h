#pragma once

#include "ApiClient.h"
#include "ProgressTestClient.h"
#include "wire/EmptyBody.h"
#include "wire/LibraryBodies.h"
#include "json/JsonMapper.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <vector>

namespace Quillane::Testing {

inline std::string ActionPath(const std::string& action) {
    return "/api/digital_library/" + action + ".php";
}

// An action's raw answer; `key` is sent as "Authorization: Bearer".
template <class TBody>
RawAnswer CallAction(ApiClient& api, const std::string& action, const TBody& body, const std::string& key) {
    return api.PostRaw(ActionPath(action), Serialize(body), key);
}

// The answer of an action that succeeded, read as T.
template <class T> T Read(const RawAnswer& raw) {
    EXPECT_EQ(raw.status, 200) << raw.body;
    if (raw.status != 200) return T{};
    return Parse<T>(raw.body);
}

inline std::string ErrorOf(const RawAnswer& raw) {
    return Parse<QuillaneAPI::ErrorBody>(raw.body).error;
}

inline std::vector<std::uint32_t> IdsOf(const std::vector<QuillaneAPI::Book>& books) {
    std::vector<std::uint32_t> ids;
    for (const auto& book : books)
        ids.push_back(book.id);
    return ids;
}

// A GET with headers, and the answer's headers.
struct FileAnswerSeen {
    int status = 0;
    std::string body;
    httplib::Headers headers; // names compared without case

    std::string Header(const std::string& name) const {
        const auto found = headers.find(name);
        return found == headers.end() ? std::string() : found->second;
    }
};

inline FileAnswerSeen GetFile(int port, const std::string& path, const httplib::Headers& headers = {}) {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(30, 0);
    auto result = client.Get(path.c_str(), headers);
    if (!result) return {};
    return {result->status, result->body, result->headers};
}

// The path of a URL the server gave, without its scheme and host.
inline std::string PathOfUrl(const std::string& url) {
    const auto start = url.find('/', url.find("//") + 2);
    return start == std::string::npos ? "/" : url.substr(start);
}

} // namespace Quillane::Testing
