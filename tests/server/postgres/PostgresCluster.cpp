/*
 * Runs a private PostgreSQL cluster in a temporary folder and hands out URLs of new databases in
 * it. The constructor makes the folder, forks a guardian shell, runs initdb and starts the server
 * on a loopback port. The guardian waits on a pipe whose writing end this process holds; when that
 * end closes, through the destructor or the death of the process, it stops the server and deletes
 * the folder. Since PostgreSQL refuses to run as root, a root test process runs the PostgreSQL
 * tools as nobody.
 */
#include "PostgresCluster.h"

#include "FreeLoopbackPort.h"
#include "RunCommand.h"

#include <pqxx/connection>
#include <pqxx/nontransaction>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace Quillane::Testing {

namespace {

// InitDb creates this role, and the pgpass line and the URLs must name the same one for a login to
// work.
const char* const SUPERUSER = "quillane";

std::filesystem::path FindBinaries() {
    // The variable wins and its folder is taken unchecked; the Debian folder counts when it holds
    // initdb.
    if (const char* bin = std::getenv("QUILLANE_PG_BIN")) return bin;
    const std::filesystem::path debian = "/usr/lib/postgresql/15/bin";
    if (std::filesystem::exists(debian / "initdb")) return debian;
    throw std::runtime_error("PostgreSQL 15 not found in " + debian.string() +
                             " (install the postgresql package or set QUILLANE_PG_BIN)");
}

std::string RandomPassword() {
    std::random_device random;
    std::ostringstream text;
    // Eight draws written in hex without padding, so the length varies. Hex digits need no
    // escaping in the pgpass file, where a colon or backslash would.
    for (int i = 0; i < 8; ++i)
        text << std::hex << random();
    return text.str();
}

void WritePrivateFile(const std::filesystem::path& path, const std::string& text) {
    // Mode 0600 is given at creation, so the password is at no moment readable by other users. It
    // does not change the mode of a file that already exists.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        if (fd >= 0) close(fd);
        throw std::runtime_error("cannot write " + path.string());
    }
    close(fd);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

PostgresCluster::PostgresCluster() : _binaries(FindBinaries()) {
    // As root the cluster runs as nobody, who must reach its folder: a TMPDIR under /root would
    // not do, /tmp does.
    const std::filesystem::path parent = geteuid() == 0 ? "/tmp" : std::filesystem::temp_directory_path();
    // mkdtemp writes the final name over the X's, so it needs a string it may change. The folder
    // it makes is open to its owner alone, which is why nobody has to be made owner below.
    std::string pattern = (parent / "quillane-pg-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    _directory = pattern;
    // The guardian comes first: from here on, whatever happens, the folder goes away with us.
    StartGuardian();
    if (geteuid() == 0) {
        _runAs = "nobody";
        const passwd* user = getpwnam(_runAs.c_str());
        if (!user || chown(_directory.c_str(), user->pw_uid, user->pw_gid) != 0)
            throw std::runtime_error("cannot hand " + _directory.string() + " to " + _runAs);
    }
    InitDb();
    // Another process may take the port before the server binds it, so each of the five attempts
    // asks for a new one.
    for (int attempt = 0; attempt < 5; ++attempt)
        if (StartServer(FreeLoopbackPort())) return;
    throw std::runtime_error("PostgreSQL did not start:\n" + ReadFile(_directory / "server.log"));
}

PostgresCluster::~PostgresCluster() {
    // Closing the pipe tells the guardian to stop the cluster and remove the folder.
    close(_guardianPipe);
    // Waiting for the guardian means that its stop and removal have ended when the destructor
    // returns; a wait broken by a signal is taken up again.
    int status = 0;
    while (waitpid(_guardian, &status, 0) < 0 && errno == EINTR) {
    }
}

// The cluster starts at the first call and is destroyed at normal program exit. If the constructor
// throws, the next call tries again.
PostgresCluster& PostgresCluster::Shared() {
    static PostgresCluster cluster;
    return cluster;
}

void PostgresCluster::StartGuardian() {
    int fds[2];
    // Close-on-exec keeps the writing end out of programs started later, and out of the guardian's
    // own shell. Any such copy would keep the pipe open, and cat would not see its end.
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    const std::string data = (_directory / "data").string();
    // In the script "$0" is the cluster's folder and "$@" the stop command that follows. cat
    // blocks until the pipe closes; the stop runs if postmaster.pid exists, and the folder is
    // removed whether or not it succeeded.
    std::vector<std::string> arguments{"/bin/sh", "-c",
                                       "cat >/dev/null; [ -f \"$0/data/postmaster.pid\" ] &&"
                                       " \"$@\" >/dev/null 2>&1; rm -rf \"$0\"",
                                       _directory.string()};
    // The prefix is spelled out here because _runAs is still empty when the constructor starts the
    // guardian, so AsClusterUser would add nothing.
    if (geteuid() == 0) arguments.insert(arguments.end(), {"/usr/sbin/runuser", "-u", "nobody", "--"});
    // An immediate stop skips the shutdown checkpoint, which is no loss for data about to be
    // deleted; -w waits for the end before rm runs.
    arguments.insert(arguments.end(),
                     {(_binaries / "pg_ctl").string(), "-D", data, "-m", "immediate", "-w", "stop"});
    // Prepared before the fork, so the child has nothing to allocate before execv.
    auto pointers = ArgvOf(arguments);
    _guardian = fork();
    if (_guardian < 0) throw std::runtime_error("fork failed");
    if (_guardian == 0) {
        // Its own session: a signal to the test's process group (a time-out) does not reach it.
        setsid();
        // The copy on descriptor 0 does not inherit close-on-exec, so the shell and its cat can
        // read the pipe.
        dup2(fds[0], 0);
        execv(pointers[0], pointers.data());
        // Reached when execv fails; unlike exit, _exit does not run the parent's exit handlers or
        // flush its copied buffers.
        _exit(127);
    }
    close(fds[0]);
    _guardianPipe = fds[1];
}

void PostgresCluster::InitDb() {
    const auto passwordFile = _directory / "initdb-password";
    const std::string password = RandomPassword();
    WritePrivateFile(passwordFile, password + "\n");
    // The file was made by root with mode 0600, so nobody could not read it without this change of
    // owner.
    if (!_runAs.empty()) {
        const passwd* user = getpwnam(_runAs.c_str());
        if (chown(passwordFile.c_str(), user->pw_uid, user->pw_gid) != 0)
            throw std::runtime_error("cannot hand the password file to " + _runAs);
    }
    const int status =
        RunCommand(AsClusterUser({(_binaries / "initdb").string(), "-D", (_directory / "data").string(), "-U",
                                  SUPERUSER, "--pwfile", passwordFile.string(), "--auth", "scram-sha-256",
                                  "-E", "UTF8", "--locale", "C", "--no-sync", "--no-instructions"}),
                   _directory / "initdb.log");
    // Removed before the status is looked at, so it goes after a failed initdb too.
    std::filesystem::remove(passwordFile);
    if (status != 0) throw std::runtime_error("initdb failed:\n" + ReadFile(_directory / "initdb.log"));
    // libpq reads the password from here; the file is the test user's own, 0600.
    WritePrivateFile(_directory / "pgpass",
                     "127.0.0.1:*:*:" + std::string(SUPERUSER) + ":" + password + "\n");
}

bool PostgresCluster::StartServer(int port) {
    // Durability is of no use to a cluster that lives for one test run; speed is.
    const std::string options = "-p " + std::to_string(port) +
                                " -c listen_addresses=127.0.0.1 -c unix_socket_directories= -c fsync=off"
                                " -c synchronous_commit=off -c full_page_writes=off -c max_connections=300"
                                " -c shared_buffers=32MB -c max_parallel_workers_per_gather=0";
    // -w with -t 60 waits up to a minute for the server to accept connections. On failure _port
    // stays as it was and the caller decides whether to try again.
    if (RunCommand(
            AsClusterUser({(_binaries / "pg_ctl").string(), "-D", (_directory / "data").string(), "-l",
                           (_directory / "server.log").string(), "-o", options, "-w", "-t", "60", "start"}),
            _directory / "pg_ctl.log") != 0)
        return false;
    _port = port;
    return true;
}

// A fast stop rolls back open transactions and shuts down in order, so committed data survives
// even with fsync off. The port is kept, so URLs handed out before stay valid; clients must
// reconnect.
void PostgresCluster::Restart() {
    if (RunCommand(AsClusterUser({(_binaries / "pg_ctl").string(), "-D", (_directory / "data").string(), "-m",
                                  "fast", "-w", "stop"}),
                   _directory / "pg_ctl.log") != 0 ||
        !StartServer(_port))
        throw std::runtime_error("PostgreSQL did not restart:\n" + ReadFile(_directory / "server.log"));
}

std::vector<std::string> PostgresCluster::AsClusterUser(std::vector<std::string> command) const {
    if (_runAs.empty()) return command;
    // The "--" ends runuser's own options, so that flags such as -D reach the command.
    command.insert(command.begin(), {"/usr/sbin/runuser", "-u", _runAs, "--"});
    return command;
}

std::string PostgresCluster::UrlWithoutPassword(const std::string& database) const {
    return "postgresql://" + std::string(SUPERUSER) + "@127.0.0.1:" + std::to_string(_port) + "/" + database;
}

// Names the password file instead of the password, so the URL works for processes that may read
// that file.
std::string PostgresCluster::Url(const std::string& database) const {
    return UrlWithoutPassword(database) + "?passfile=" + (_directory / "pgpass").string();
}

std::string PostgresCluster::CreateDatabase() {
    // The counter rises first, so the names run test_1, test_2 and so on, and no two calls share a
    // database.
    const std::string name = "test_" + std::to_string(++_databases);
    pqxx::connection connection(Url("postgres"));
    // CREATE DATABASE cannot run inside a transaction block, so the work is a nontransaction, on
    // the "postgres" database that initdb makes.
    pqxx::nontransaction work(connection);
    work.exec("CREATE DATABASE " + connection.quote_name(name));
    return Url(name);
}

} // namespace Quillane::Testing
