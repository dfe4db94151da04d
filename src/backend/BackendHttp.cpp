#include "backend/BackendHttp.h"

#include "backend/BackendConfig.h"
#include "backend/ConnectionKeyStore.h"

#include <utility>

namespace Quillane {

HttpRequest BackendHttp::Build(const std::string& url, const std::string& json) {
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = url;
    request.body = json;
    request.timeout = BackendConfig::RequestTimeout();
    request.headers = {
        {"Accept", "application/json"}, {"Content-Type", "application/json"}, {"User-Agent", USER_AGENT}};
    // Read at each send, so a retried or queued call carries the key as it is now.
    if (const std::string key = ConnectionKeyStore::Get(); !key.empty())
        request.headers.emplace_back("Authorization", "Bearer " + key);
    return request;
}

HttpTransferId BackendHttp::Post(const std::string& url, const std::string& json, HttpClient::Callback done) {
    return HttpClient::Main().Send(Build(url, json), std::move(done));
}

} // namespace Quillane
