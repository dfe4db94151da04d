#include "app/ServerApp.h"

#include "api/AccountRoutes.h"
#include "api/library/LibraryModule.h"
#include "api/progress/ProgressModule.h"
#include "core/SystemClock.h"
#include "mail/OutboxMailSender.h"
#include "mail/SmtpMailSender.h"

#include <cstdlib>
#include <filesystem>

namespace Quillane::Server {

namespace {

std::unique_ptr<MailSender> MakeMailSender(const ServerConfig& config) {
    if (!config.smtp.url.empty()) {
        const char* password = std::getenv("QUILLANE_SMTP_PASSWORD");
        return std::make_unique<SmtpMailSender>(config.smtp, password ? password : "");
    }
    std::filesystem::path outbox = config.outboxDirectory;
    if (outbox.empty()) outbox = DefaultOutbox(config.databasePath);
    return std::make_unique<OutboxMailSender>(outbox);
}

ServerConfig WithDefaultFolders(ServerConfig config) {
    if (config.libraryDirectory.empty()) config.libraryDirectory = DefaultLibraryFolder(config.databasePath);
    return config;
}

// Connections open lazily, at most one per worker thread at once.
std::size_t ConnectionCount(const ServerConfig& config) {
    return static_cast<std::size_t>(config.http.Workers());
}

} // namespace

ServerApp::ServerApp(ServerConfig config, std::unique_ptr<Clock> clock)
    : _config(WithDefaultFolders(std::move(config))),
      _clock(clock ? std::move(clock) : std::make_unique<SystemClock>()),
      _storage(OpenServerStorage(_config.databasePath, ConnectionCount(_config))),
      _mail(MakeMailSender(_config)), _passwords(_config.fastPasswordHashing),
      _auth(_storage->Accounts(), _passwords, *_clock, _config), _http(_config.http) {
    _context = std::make_unique<ServerContext>(ServerContext{_config, *_clock, _http.GetRouter(), *_mail,
                                                             _storage->Progress(), _storage->Accounts(),
                                                             _storage->Library(), _auth, nullptr});
    _accountService = std::make_unique<AccountService>(*_context, _passwords);
    RegisterAccountRoutes(_http.GetRouter(), *_accountService);
    _modules.push_back(MakeProgressModule(*_context));
    _modules.push_back(MakeLibraryModule(*_context));
}

ServerApp::~ServerApp() = default;

int ServerApp::Bind() {
    const int port = _http.Bind(_config.host, _config.port);
    _config.port = port; // the mailed links name the real port
    return port;
}

bool ServerApp::Run() {
    return _http.Run();
}

void ServerApp::Stop() {
    _http.Stop();
}

} // namespace Quillane::Server
