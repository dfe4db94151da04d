/*
 * Runs many HTTP transfers on one curl multi handle, without a thread of its own. Send fills a
 * Transfer, stores it under its id and attaches its easy handle; bytes then move only inside Poll,
 * where curl calls Collect to gather the answer. When a transfer ends, Poll turns it into a
 * response, gives its handle back through Release and runs the callback last. The map, the free
 * list and the multi handle are shared without a lock, so calls must not overlap across threads.
 */
#include "platform/io/HttpClient.h"

#include "platform/io/HttpPoller.h"

#include <curl/curl.h>

#include <array>
#include <string>
#include <utility>

namespace Quillane {

// Curl keeps raw pointers to this object, its error buffer and its body, so it must not move while
// in flight. The map holds it through a unique_ptr, which keeps the address fixed.
struct HttpClient::Transfer {
    HttpTransferId id = 0;
    CURL* easy = nullptr;
    HttpRequest request; // owns the posted bytes while curl sends them
    curl_slist* headers = nullptr;
    std::string answer;
    bool tooLong = false;
    std::array<char, CURL_ERROR_SIZE> error{};
    Callback callback;
};

namespace {

void GlobalInit() {
    // A function-local static runs its initializer once, however many clients are made.
    static const bool initialized = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)initialized;
}

size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<HttpClient::Transfer*>(user);
    const size_t bytes = size * count;
    // The limit itself is allowed: with a limit of 10 and 8 bytes held, a chunk of 2 is kept and a
    // chunk of 4 stops the transfer.
    if (transfer.answer.size() + bytes > transfer.request.maxResponseBytes) {
        transfer.tooLong = true;
        return 0; // makes curl stop with a write error
    }
    transfer.answer.append(data, bytes);
    return bytes;
}

// Must run before Release, because the status is read from the easy handle. On failure the status
// stays 0 and any partial answer is left out.
HttpResponse ResponseOf(HttpClient::Transfer& transfer, CURLcode code) {
    HttpResponse response;
    if (code == CURLE_OK) {
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
        response.body = std::move(transfer.answer);
        return response;
    }
    response.networkError = true;
    // Tested first, since curl itself would report only a failed write.
    if (transfer.tooLong)
        response.error = "answer longer than " + std::to_string(transfer.request.maxResponseBytes) + " bytes";
    else
        response.error = transfer.error[0] ? std::string(transfer.error.data()) : curl_easy_strerror(code);
    return response;
}

} // namespace

HttpClient::HttpClient() {
    GlobalInit();
    _multi = curl_multi_init();
}

// Order matters: Release detaches each easy handle from the multi handle and puts it on the idle
// list, the list is then cleaned up, and the multi handle goes last.
HttpClient::~HttpClient() {
    for (auto& [id, transfer] : _transfers)
        Release(*transfer);
    _transfers.clear();
    for (void* handle : _idleHandles)
        curl_easy_cleanup(static_cast<CURL*>(handle));
    curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

HttpClient& HttpClient::Main() {
    return HttpPoller::Instance().client();
}

void* HttpClient::TakeHandle() {
    if (!_idleHandles.empty()) {
        void* handle = _idleHandles.back();
        _idleHandles.pop_back();
        return handle;
    }
    ++_handlesCreated;
    return curl_easy_init();
}

// Detaching comes first: it ends a transfer still running, after which the header list can be
// freed. The reset also drops the options that point into the Transfer, so Send must set them all
// again. The map entry stays, and erasing it is left to the caller.
void HttpClient::Release(Transfer& transfer) {
    curl_multi_remove_handle(static_cast<CURLM*>(_multi), transfer.easy);
    curl_slist_free_all(transfer.headers);
    transfer.headers = nullptr;
    // Reset keeps the handle's connection and caches for the next transfer.
    curl_easy_reset(transfer.easy);
    _idleHandles.push_back(transfer.easy);
    transfer.easy = nullptr;
}

HttpTransferId HttpClient::Send(HttpRequest request, Callback callback) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = ++_lastId;
    transfer->request = std::move(request);
    transfer->callback = std::move(callback);
    transfer->easy = static_cast<CURL*>(TakeHandle());
    CURL* easy = transfer->easy;
    // Refers to the request already moved into the Transfer, because curl does not copy the POST
    // body and reads it from there during later polls.
    const HttpRequest& r = transfer->request;

    curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, r.followRedirects ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Covers the whole transfer, body included; curl takes 0 as no limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    // Lets Poll find the Transfer again from the easy handle in curl's message.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (r.method == HttpRequest::Method::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.data());
        // The explicit size lets a body contain NUL bytes, which would otherwise end it early.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    }
    // An empty "Expect:" switches off the continue handshake before the body.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    for (const auto& [name, value] : r.headers)
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    curl_multi_add_handle(static_cast<CURLM*>(_multi), easy);
    // Copied out now, because the pointer is empty once it has been moved into the map.
    const HttpTransferId id = transfer->id;
    _transfers.emplace(id, std::move(transfer));
    return id;
}

void HttpClient::Cancel(HttpTransferId id) {
    const auto found = _transfers.find(id);
    if (found == _transfers.end()) return;
    Release(*found->second);
    _transfers.erase(found);
}

void HttpClient::Poll() {
    if (_transfers.empty()) return;
    auto* multi = static_cast<CURLM*>(_multi);
    int running = 0;
    curl_multi_perform(multi, &running);

    std::vector<std::pair<Callback, HttpResponse>> finished;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&transfer));
        const CURLcode code = message->data.result;
        // Looked up by id so that the entry can be erased below through the same iterator.
        const auto found = _transfers.find(transfer->id);
        if (found == _transfers.end()) continue;
        HttpResponse response = ResponseOf(*transfer, code);
        // Taken out before the erase, which destroys the Transfer and everything in it.
        Callback callback = std::move(transfer->callback);
        Release(*transfer);
        _transfers.erase(found);
        finished.emplace_back(std::move(callback), std::move(response));
    }
    // Callbacks run after the bookkeeping, so they may start or cancel transfers freely.
    for (auto& [callback, response] : finished)
        if (callback) callback(std::move(response));
}

void HttpClient::Wait(std::chrono::milliseconds atMost) {
    int ready = 0;
    // Only waits: Poll must be called afterwards to move the data and run callbacks.
    curl_multi_poll(static_cast<CURLM*>(_multi), nullptr, 0, static_cast<int>(atMost.count()), &ready);
}

} // namespace Quillane
