#pragma once

#include "http/HttpSettings.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Quillane::Server {

struct SmtpSettings {
    std::string url; // smtp://host:port or smtps://host:port; empty: mail goes to the outbox only
    std::string from;
    std::string user; // the password comes from QUILLANE_SMTP_PASSWORD, never from the command line
};

// Everything the command line can set; the defaults are those of a real deployment.
struct ServerConfig {
    std::string databasePath;
    std::string host = "127.0.0.1";
    int port = 8080;
    bool dev = false; // new accounts are validated at once (local runs)
    std::string outboxDirectory;
    std::string contentDirectory; // level indexes and phoneme groups
    std::string publicUrl;        // base of the links in mails and of the library's files; see PublicBaseUrl
    std::string libraryDirectory; // the library's files; beside the database when empty
    std::vector<std::uint32_t> libraryPreviewProfiles; // profiles that see the books not yet published
    SmtpSettings smtp;
    HttpSettings http;
    bool fastPasswordHashing = false; // lowest Argon2id cost, for tests only

    int loginFailuresPerEmail = 10;
    int loginFailuresPerAddress = 50;
    std::int64_t loginWindowSeconds = 15 * 60;

    std::int64_t connectionKeyLifetimeSeconds = 30 * 24 * 3600;
    std::int64_t connectionKeyGraceSeconds = 60; // a replaced key still opens calls this long
    std::int64_t validationLifetimeSeconds = 7 * 24 * 3600;
    std::int64_t resetCodeLifetimeSeconds = 15 * 60;
    std::int64_t signInQrLifetimeSeconds = 10 * 60;
    std::size_t connectionKeysPerAccount = 20; // older keys of the account are dropped beyond this
    int analyticsRetentionDays = 90;           // raw analytics events older than this are dropped
};

// The base URL the server's links start with, ending with "/": the configured public URL, else
// the address it listens on.
inline std::string PublicBaseUrl(const ServerConfig& config) {
    std::string url = config.publicUrl;
    if (url.empty()) url = "http://" + config.host + ":" + std::to_string(config.port) + "/";
    if (url.back() != '/') url += '/';
    return url;
}

} // namespace Quillane::Server
