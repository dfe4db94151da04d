#pragma once

#include "api/AccountService.h"
#include "api/ServerContext.h"
#include "api/ServerModule.h"
#include "core/Clock.h"
#include "core/ServerConfig.h"
#include "http/HttpServer.h"
#include "mail/MailSender.h"
#include "security/Authenticator.h"
#include "security/PasswordHasher.h"
#include "storage/ServerStorage.h"

#include <memory>
#include <vector>

namespace Quillane::Server {

// The whole server, assembled from its configuration: database (migrated), stores, mail,
// authentication, every module's routes. Serves after Bind() and Run(); the admin commands
// use it without serving.
class ServerApp {
public:
    explicit ServerApp(ServerConfig config, std::unique_ptr<Clock> clock = nullptr);
    ~ServerApp();

    int Bind(); // returns the bound port (the configured one, or a free one for port 0)
    bool Run();
    void Stop();

    ServerContext& Context() { return *_context; }
    AccountService& Accounts() { return *_accountService; }
    const ServerConfig& Config() const { return _config; }

private:
    ServerConfig _config;
    std::unique_ptr<Clock> _clock;
    std::unique_ptr<ServerStorage> _storage;
    std::unique_ptr<MailSender> _mail;
    PasswordHasher _passwords;
    Authenticator _auth;
    HttpServer _http;
    std::unique_ptr<ServerContext> _context;
    std::unique_ptr<AccountService> _accountService;
    std::vector<std::unique_ptr<ServerModule>> _modules;
};

} // namespace Quillane::Server
