#pragma once

#include "api/ProfileDirectory.h"
#include "core/Clock.h"
#include "core/ServerConfig.h"
#include "http/Router.h"
#include "mail/MailSender.h"
#include "security/Authenticator.h"
#include "storage/AccountStore.h"
#include "storage/sqlite/SqliteDatabase.h"

namespace Quillane::Server {

// What every module's handlers are given. All references outlive the modules.
struct ServerContext {
    const ServerConfig& config;
    const Clock& clock;
    Router& router;
    MailSender& mail;
    SqliteDatabase& database; // for the modules' own SQLite stores
    AccountStore& accounts;
    Authenticator& auth;
    ProfileDirectory* profiles = nullptr; // set by the profiles module
};

} // namespace Quillane::Server
