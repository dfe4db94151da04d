#pragma once

#include "api/ProfileDirectory.h"
#include "core/Clock.h"
#include "core/ServerConfig.h"
#include "http/Router.h"
#include "mail/MailSender.h"
#include "security/Authenticator.h"
#include "storage/AccountStore.h"

namespace Quillane::Server {

class LibraryStore;
class ProgressStore;

// What every module's handlers are given. All references outlive the modules.
struct ServerContext {
    const ServerConfig& config;
    const Clock& clock;
    Router& router;
    MailSender& mail;
    ProgressStore& progress; // profiles and play, on the server's database (SQLite or PostgreSQL)
    AccountStore& accounts;
    LibraryStore& library; // the books and what each profile read of them
    Authenticator& auth;
    ProfileDirectory* profiles = nullptr; // set by the profiles module
};

} // namespace Quillane::Server
