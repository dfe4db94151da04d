#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace Quillane::Testing {

// The real quillane-server binary on a free loopback port, with a fresh database and outbox in a
// temporary folder of its own; stopped (SIGTERM) and cleaned up on destruction.
class ServerProcess {
public:
    struct Options {
        bool dev = false;
        bool fastHashing = true; // lowest Argon2id cost: keeps the tests quick
        std::vector<std::string> extraArguments;
        std::filesystem::path databasePath; // empty: a fresh database in the server's folder
        std::string logLevel = "debug";
        int port = 0; // 0: a free one
    };

    ServerProcess() : ServerProcess(Options{}) {}
    explicit ServerProcess(Options options);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return _port; }
    pid_t Pid() const { return _pid; } // -1 once stopped
    const std::filesystem::path& Directory() const { return _directory; }
    const std::filesystem::path& DatabasePath() const { return _databasePath; }
    std::filesystem::path OutboxDirectory() const { return _directory / "outbox"; }
    std::filesystem::path LibraryDirectory() const { return _directory / "library"; }

    // The texts of the mails sent to an address, oldest first.
    std::vector<std::string> MailsTo(const std::string& address) const;

    // Runs `quillane-server admin ARGS...` on this server's database and library folder; returns the exit
    // code and fills `output` with what it printed on stdout.
    int Admin(const std::vector<std::string>& arguments, const std::string& input,
              std::string* output = nullptr) const;

    // The rows of a query on this server's SQLite database (opened read-only), each as its columns'
    // texts ("NULL" for a null); throws std::runtime_error when the query cannot run.
    std::vector<std::vector<std::string>> Query(const std::string& sql) const;
    // Runs a statement that changes this server's database while it runs (a history moved back in
    // time, which a test cannot wait for); throws std::runtime_error when it fails.
    void Execute(const std::string& sql) const;

    // Sends SIGTERM and waits; returns the exit status (-1 if it did not exit normally).
    int Stop();

    static std::string BinaryPath();

private:
    std::filesystem::path _directory;
    std::filesystem::path _databasePath;
    pid_t _pid = -1;
    int _port = 0;
};

// Runs the server binary with the given arguments to its end; returns the exit code. Its log (stderr)
// goes to `logFile` when one is named.
int RunServerBinary(const std::vector<std::string>& arguments, const std::string& input, std::string* output,
                    const std::filesystem::path& logFile = {});

// Runs a program to its end with `input` on its stdin; fills `output` with what it printed on stdout
// and appends its stderr to `errorLog` (none: discarded). Returns the exit code (-1 if killed).
int RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
               const std::string& input, std::string* output, const std::filesystem::path& errorLog = {});

// Arguments that keep a test's server from reading the configuration of a server installed on the
// machine (/etc/quillane-server).
std::vector<std::string> WithoutInstalledConfig(std::vector<std::string> arguments);

} // namespace Quillane::Testing
