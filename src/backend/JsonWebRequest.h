#pragma once

#include "backend/BackendHttp.h"
#include "backend/ConnectionKeyStore.h"
#include "backend/IJsonWebRequest.h"
#include "backend/WebRequestFailure.h"
#include "json/JsonMapper.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Quillane {

// One backend call: TBody is sent as JSON, the answer read as TResult. Objects are pooled per
// (TBody, TResult): Get takes a free one (it may still carry its last Result, url, json and HTTP
// exchange), Free puts it back; nothing is cleared. A body that carries the device's stored
// connection key takes the stored key again each time it is sent.
//
// A readable answer (any status) or a failure below HTTP raises Completed, then the object goes back
// to its pool. An answer that cannot be read shows the ConnectionErrorModal, whose retry sends the same
// JSON to the same address again, and reports "application.error": Completed is not raised and the
// object stays in flight, so the request queue waits on it.
template <class TBody, class TResult>
class JsonWebRequest final : public IJsonWebRequest,
                             public std::enable_shared_from_this<JsonWebRequest<TBody, TResult>> {
public:
    using Pointer = std::shared_ptr<JsonWebRequest>;

    static Pointer Get() {
        if (pool.empty()) return std::make_shared<JsonWebRequest>();
        Pointer request = std::move(pool.front());
        pool.pop_front();
        return request;
    }
    static void Free(Pointer request) { pool.push_back(std::move(request)); }
    static std::size_t PoolSize() { return pool.size(); }

    void Init(std::string address, TBody body) {
        url = std::move(address);
        Data = std::move(body);
        if constexpr (CARRIES_KEY)
            _storedKey = !Data.connectionKey.empty() && Data.connectionKey == ConnectionKeyStore::Get();
        json = Serialize(Data);
    }

    // The caller contract in one call: the handler is unsubscribed before it runs, so a reused object
    // never calls it again.
    Subscription SubscribeOnce(std::function<void(JsonWebRequest&)> handler) {
        auto token = std::make_shared<Subscription>(0);
        *token = Completed.Subscribe([token, handler = std::move(handler)](IJsonWebRequest& sender) {
            sender.Completed.Unsubscribe(*token);
            handler(static_cast<JsonWebRequest&>(sender));
        });
        return *token;
    }

    // The answer, or a record of defaults when the answer was empty.
    TResult ResultOrDefault() const { return Result.value_or(TResult{}); }

    void Execute() override {
        _executed = true;
        // A call queued behind a key renewal leaves with the key of the moment it is sent.
        if constexpr (CARRIES_KEY) {
            const std::string key = _storedKey ? ConnectionKeyStore::Get() : std::string();
            if (!key.empty() && key != Data.connectionKey) {
                Data.connectionKey = key;
                json = Serialize(Data);
            }
        }
        BackendHttp::Post(url, json, [self = this->shared_from_this()](HttpResponse response) {
            WebRequestFailure::Guard(self->url, [&] { self->OnWebRequestCompleted(std::move(response)); });
        });
    }

    bool GetIsNull() const override { return !_executed; }
    std::string GetError() const override { return _response ? _response->error : std::string(); }
    bool GetIsHttpError() const override { return _response && _response->isHttpError(); }
    bool GetIsNetworkError() const override { return _response && _response->networkError; }
    std::string GetResultError() const override {
        if constexpr (requires(const TResult& r) { r.error; }) {
            if (Result) return Result->error;
        }
        return {};
    }
    const std::string& GetUrl() const override { return url; }

    std::optional<TResult> Result;
    TBody Data{};
    std::string url;
    std::string json;

private:
    void OnWebRequestCompleted(HttpResponse response) {
        _response = std::move(response);
        const std::string& text = _response->body;
        if (text.empty()) {
            Result.reset();
        } else {
            try {
                Result = Parse<TResult>(text);
            } catch (const std::exception& error) {
                WebRequestFailure::Unreadable(url, text, error,
                                              [self = this->shared_from_this()] { self->Execute(); });
            }
        }
        Pointer self = this->shared_from_this();
        try {
            Completed.Invoke(*this);
        } catch (...) {
            // A throwing handler must neither keep the object out of its pool nor stall the queue.
            WebRequestFailure::HandlerFailed(*this);
            Free(self);
            throw;
        }
        Free(self);
    }

    static constexpr bool CARRIES_KEY = requires(TBody & body) { body.connectionKey = std::string(); };

    static inline std::deque<Pointer> pool;
    std::optional<HttpResponse> _response;
    bool _executed = false;
    bool _storedKey = false; // the body carries the device's stored key, not one of its own
};

} // namespace Quillane
