// quillane-server: the backend of the game. Serves the JSON endpoints, or runs an admin command.

#include "app/AdminCommands.h"
#include "app/ServerApp.h"
#include "core/ServerLog.h"
#include "storage/ServerStorage.h"

#include <CLI/CLI.hpp>
#include <spdlog/spdlog.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <pthread.h>
#include <thread>

using namespace Quillane::Server;

namespace {

// The options write straight into config during parsing, so it must outlive the parse. They are
// declared on the main command, which makes --db mandatory for the admin commands as well.
void AddServerOptions(CLI::App& command, ServerConfig& config) {
    command
        .add_option(
            "--db", config.databasePath,
            "SQLite database file (created when missing) or postgresql:// URL (password from PGPASSWORD"
            " or a password file, never in the URL)")
        ->required();
    command.add_option("--outbox", config.outboxDirectory,
                       "folder of the outgoing mails (default: beside the database)");
    command.add_option(
        "--library", config.libraryDirectory,
        "folder of the library's files (default: \"library\" beside the database; instances on one"
        " PostgreSQL database share one)");
}

// Binds the connection and thread limits. The two thread counts have explicit ranges, while the
// sizes, limits and timeouts share the helper below, which refuses zero and negative values.
void AddHttpOptions(CLI::App& cli, HttpSettings& http) {
    cli.add_option(
           "--io-threads", http.ioThreads,
           "threads waiting on the connections and reading the requests (default: one per 8 usable cores)")
        ->check(CLI::Range(1, 1024));
    cli.add_option("--workers", http.workers,
                   "threads running the requests (storage, password hashing, mail), each holding at most"
                   " one database connection (default: 4 per usable core, at least 32)")
        ->check(CLI::Range(1, 4096));
    // Generic in the value, so that fields of different number types can share it.
    // capture_default_str copies the field's current value into the help text, so the defaults
    // shown are those HttpSettings starts with.
    const auto positive = [&cli](const char* name, auto& value, const char* description) {
        cli.add_option(name, value, description)->check(CLI::PositiveNumber)->capture_default_str();
    };
    positive("--max-body", http.maxBodyBytes, "largest accepted request body in bytes, chunked or not");
    positive("--max-connections", http.maxConnections,
             "open connections at most; past it a new client is answered 503");
    positive("--max-connections-per-address", http.maxConnectionsPerAddress,
             "open connections at most from one client address (a trusted proxy's are not counted)");
    positive("--head-timeout", http.headSeconds, "seconds for a whole request head, from its first byte");
    positive("--body-timeout", http.bodySeconds, "seconds for a whole request body, and for an answer");
    positive("--keep-alive-timeout", http.keepAliveSeconds,
             "seconds an open connection waits for its next request");
    positive("--stop-timeout", http.stopSeconds,
             "seconds a stop (SIGTERM, SIGINT) leaves for the requests received to be answered");
    cli.add_option("--trusted-proxy", http.trustedProxies,
                   "address of a reverse proxy whose X-Real-IP header names the client (repeatable)");
}

// Blocks SIGTERM and SIGINT in every thread; one thread waits for them and stops the server, which
// finishes the requests in flight before Run() returns.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    // A new thread inherits the mask of the one that creates it, so this has to run before the
    // server's threads start. A thread left unblocked could take the signal and end the process on
    // the spot.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

// Runs the server until a stop signal or a listener failure; the result is the process's exit
// code, 0 when Run() reports success and 1 otherwise. The order matters: block the signals, build
// the app, bind, announce the port, start the waiting thread, then run.
int Serve(ServerConfig config) {
    const sigset_t signals = BlockStopSignals();
    ServerApp app(std::move(config));
    // Binding apart from running gives the real port before any request is served: with --port 0
    // this is the one the system picked, not 0.
    const int port = app.Bind();
    // std::endl flushes, so a program reading this line through a pipe gets it at once and learns
    // the port.
    std::cout << "listening on " << app.Config().host << ":" << port << std::endl;
    // The database may be given as a URL, so it is redacted before it reaches the log.
    spdlog::info("database {}", RedactDatabase(app.Config().databasePath));
    spdlog::info("listening on {}:{}{}", app.Config().host, port,
                 app.Config().dev ? " (dev: accounts validated at once)" : "");
    // Holds app by reference, so it has to be joined before app is destroyed. sigwait takes the
    // pending signal in ordinary thread context, where logging and Stop() are allowed, as they
    // would not be in a signal handler.
    std::thread stopper([&app, signals] {
        int received = 0;
        sigwait(&signals, &received);
        spdlog::info("signal {}: stopping", received);
        app.Stop();
    });
    const bool ok = app.Run();
    // Run() also returns when the listener fails: wake the waiting thread so it can end.
    pthread_kill(stopper.native_handle(), SIGTERM);
    // After a listener failure the thread still calls Stop(), this time with Run() already over,
    // so Stop() has to accept that.
    stopper.join();
    spdlog::info("stopped");
    return ok ? 0 : 1;
}

} // namespace

// Declares every option first, parses once, then either serves or runs one admin command. The
// variables bound to options live in this function and are read only after the parse.
int main(int argc, char** argv) {
    CLI::App cli{"Quillane backend server"};
    // No subcommand at all means "serve"; admin is the one subcommand there is.
    cli.require_subcommand(0, 1);
    // The long options without their dashes, one "key = value" a line; the command line wins.
    cli.set_config("--config", QUILLANE_SERVER_CONFIG_FILE, "configuration file (read when it exists)");
    // A misspelt key in the configuration file is an error instead of being silently ignored.
    cli.allow_config_extras(false);
    ServerConfig config;
    std::string logLevel = "info";
    AddServerOptions(cli, config);
    cli.add_option("--port", config.port, "TCP port; 0 picks a free one (printed on stdout)")
        ->check(CLI::Range(0, 65535));
    cli.add_option("--host", config.host, "address to listen on");
    cli.add_flag("--dev", config.dev, "validate new accounts at once (local runs)");
    cli.add_option("--content", config.contentDirectory, "content folder (level indexes, phoneme groups)");
    cli.add_option("--public-url", config.publicUrl,
                   "base URL of the links in mails and of the library's files");
    cli.add_option("--library-preview-profile", config.libraryPreviewProfiles,
                   "id of a profile that sees the library's unpublished books (repeatable)");
    cli.add_option("--smtp", config.smtp.url,
                   "SMTP server URL (smtp://host:587); password in QUILLANE_SMTP_PASSWORD");
    cli.add_option("--smtp-from", config.smtp.from, "sender address of the mails");
    cli.add_option("--smtp-user", config.smtp.user, "SMTP user name");
    AddHttpOptions(cli, config.http);
    cli.add_option("--login-failures-per-email", config.loginFailuresPerEmail,
                   "failed sign-ins per e-mail per window");
    cli.add_option("--login-failures-per-address", config.loginFailuresPerAddress,
                   "failed sign-ins per client address per window");
    cli.add_option("--login-window", config.loginWindowSeconds,
                   "length of the sign-in failure window, in seconds");
    cli.add_option("--key-grace", config.connectionKeyGraceSeconds,
                   "seconds a replaced connection key still opens calls (until the new one is used)");
    cli.add_option("--analytics-retention-days", config.analyticsRetentionDays,
                   "days raw analytics events are kept");
    cli.add_flag("--insecure-fast-hashing", config.fastPasswordHashing,
                 "lowest Argon2id cost (tests only: weak password hashes)");
    // The list of names matters: spdlog's from_str turns an unknown name into "off", so a typing
    // error would otherwise silence the log.
    cli.add_option("--log-level", logLevel, "trace, debug, info (one line per request), warn, error")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "critical", "off"}));

    auto* admin = cli.add_subcommand("admin", "administration commands on the database");
    // A bare "admin" is refused here, so the dispatch below can count on exactly one of its
    // commands being parsed.
    admin->require_subcommand(1);
    // Shared by create-account, validate and make-qr. One admin command runs per process, so they
    // can't overwrite each other's value.
    std::string email;
    unsigned profileId = 0;
    bool validated = false;
    auto* create =
        admin->add_subcommand("create-account", "create an account; the password is read from stdin");
    create->add_option("email", email)->required();
    create->add_flag("--validated", validated, "mark the account validated");
    auto* validate = admin->add_subcommand("validate", "mark an account validated");
    validate->add_option("email", email)->required();
    auto* makeQr = admin->add_subcommand("make-qr", "print a single-use sign-in QR text for a profile");
    makeQr->add_option("email", email)->required();
    makeQr->add_option("profile", profileId)->required();
    auto* listOutbox = admin->add_subcommand("list-outbox", "list the mails of the outbox");
    auto* routes = admin->add_subcommand("routes", "list the paths the server answers");
    std::filesystem::path backupFile;
    auto* backup = admin->add_subcommand(
        "backup", "copy the SQLite database to a new FILE while the server runs (PostgreSQL: pg_dump)");
    backup->add_option("file", backupFile)->required();
    std::vector<std::string> bookFolders;
    auto* addBook = admin->add_subcommand(
        "add-book",
        "add books to the library, or replace them (same EAN): each FOLDER holds book.json and its files");
    // Each folder is checked during parsing, so one wrong path stops the command before any book
    // is added.
    addBook->add_option("folders", bookFolders, "book folders")->required()->check(CLI::ExistingDirectory);
    auto* listBooks = admin->add_subcommand("list-books", "list the library's books");

    // Returns from main on a parse error, and also after printing the help.
    CLI11_PARSE(cli, argc, argv);
    // Logs go to stderr: stdout carries only the listening line and the admin results.
    StartServerLog(spdlog::level::from_str(logLevel));

    try {
        if (!admin->parsed()) return Serve(config);
        // Listing the outbox and the backup below need just the paths in the configuration, so
        // they run before a ServerApp is built.
        if (listOutbox->parsed()) {
            std::string outbox = config.outboxDirectory;
            // An empty --outbox stands for the default folder, which is derived from the
            // database's location.
            if (outbox.empty()) outbox = DefaultOutbox(config.databasePath);
            return AdminListOutbox(outbox, std::cout);
        }
        if (backup->parsed()) return AdminBackup(config.databasePath, backupFile, std::cout);
        // The remaining commands work through the same services as the server, but neither Bind()
        // nor Run() is called, so they don't take the port.
        ServerApp app(config);
        if (create->parsed()) return AdminCreateAccount(app, email, validated, std::cin, std::cout);
        if (validate->parsed()) return AdminValidate(app, email, std::cout);
        if (makeQr->parsed()) return AdminMakeQr(app, email, profileId, std::cout);
        if (addBook->parsed()) return AdminAddBooks(app, bookFolders, std::cout);
        if (listBooks->parsed()) return AdminListBooks(app, std::cout);
        // The paths come from the router itself, so the list follows the routes really registered.
        if (routes->parsed())
            for (const auto& path : app.Context().router.Paths())
                std::cout << path << "\n";
    } catch (const std::exception& error) {
        // Errors from serving and from admin commands both end here, as one log line on stderr and
        // exit code 1.
        spdlog::critical("{}", error.what());
        return 1;
    }
    return 0;
}
