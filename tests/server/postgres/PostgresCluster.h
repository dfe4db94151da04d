#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace Quillane::Testing {

// A throw-away PostgreSQL 15 cluster for one test executable: initdb and pg_ctl in a temporary
// folder, on a free loopback port, run as an unprivileged user (nobody when the tests run as root:
// PostgreSQL refuses to run as root). Password authentication only; the password is in a password
// file of the folder, never in a URL or a command line. A guardian process stops the cluster and
// removes the folder when this process ends, however it ends (even killed).
class PostgresCluster {
public:
    PostgresCluster();
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    // The cluster of this process, started on first use.
    static PostgresCluster& Shared();

    // A new empty database; returns its URL (without the password: it names the password file).
    std::string CreateDatabase();
    // The URL of a database of the cluster, for a role that has no password file.
    std::string UrlWithoutPassword(const std::string& database) const;
    std::string Url(const std::string& database) const;

    // Stops the server (fast: open connections are cut) and starts it again on the same port.
    void Restart();

    // A program of the PostgreSQL installation (pg_dump, pg_restore...).
    std::filesystem::path Program(const std::string& name) const { return _binaries / name; }
    const std::filesystem::path& Directory() const { return _directory; }
    int Port() const { return _port; }
    pid_t GuardianPid() const { return _guardian; }

private:
    void InitDb();
    void StartGuardian();
    bool StartServer(int port);
    std::vector<std::string> AsClusterUser(std::vector<std::string> command) const;

    std::filesystem::path _directory;
    std::filesystem::path _binaries;
    std::string _runAs; // empty: the current user
    int _port = 0;
    int _guardianPipe = -1;
    pid_t _guardian = -1;
    int _databases = 0;
};

} // namespace Quillane::Testing
