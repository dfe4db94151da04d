/*
 * Hands each mail to an SMTP server in one blocking transfer. Send() formats the text with
 * FormatMail(), sets up a curl handle of its own and runs it, while libcurl pulls the text through
 * ReadPayload(). Calls share only the settings and the password, which are not changed after
 * construction. A failed transfer becomes an exception, and only a successful one is logged.
 */
#include "mail/SmtpMailSender.h"

#include "mail/OutboxMailSender.h"

#include <curl/curl.h>
#include <spdlog/spdlog.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace Quillane::Server {

namespace {

struct Payload {
    std::string text;
    std::size_t offset = 0;
};

std::size_t ReadPayload(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* payload = static_cast<Payload*>(user);
    // Returning 0 tells libcurl that the text has ended: 20 bytes read through a 16-byte buffer go
    // out as 16, 4, then 0.
    const std::size_t n = std::min(size * count, payload->text.size() - payload->offset);
    std::memcpy(buffer, payload->text.data() + payload->offset, n);
    payload->offset += n;
    return n;
}

} // namespace

SmtpMailSender::SmtpMailSender(SmtpSettings settings, std::string password)
    : _settings(std::move(settings)), _password(std::move(password)) {
    // Not every libcurl build allows this beside other running threads, so create the sender
    // before they start.
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

void SmtpMailSender::Send(const Mail& mail) {
    Payload payload{FormatMail(mail, _settings.from)};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) throw std::runtime_error("curl_easy_init failed");
    curl_slist* recipients = curl_slist_append(nullptr, ("<" + mail.to + ">").c_str());
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipientsOwner(recipients,
                                                                                curl_slist_free_all);
    const std::string from = "<" + _settings.from + ">";
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, _settings.url.c_str());
    curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    if (!_settings.user.empty()) {
        curl_easy_setopt(handle, CURLOPT_USERNAME, _settings.user.c_str());
        curl_easy_setopt(handle, CURLOPT_PASSWORD, _password.c_str());
    }
    curl_easy_setopt(handle, CURLOPT_MAIL_FROM, from.c_str());
    // libcurl keeps the pointer, not a copy: the list, like the payload below, must live until the
    // transfer is over.
    curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, ReadPayload);
    curl_easy_setopt(handle, CURLOPT_READDATA, &payload);
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    // Limits the whole transfer to 30 seconds, during which the calling thread is blocked.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, 30L);
    // Keeps libcurl from using signals for its timeouts, which would disturb a process with many
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    const CURLcode result = curl_easy_perform(handle);
    if (result != CURLE_OK) throw std::runtime_error(std::string("SMTP: ") + curl_easy_strerror(result));
    spdlog::info("mail to {}: {}", mail.to, mail.subject);
}

} // namespace Quillane::Server
