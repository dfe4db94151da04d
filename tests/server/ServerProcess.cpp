/*
 * Runs the server program as a child process, either for a single command or as a server that
 * lives as long as its ServerProcess object. Both go through Spawn, which connects stdin and
 * stdout to pipes and sends stderr to a log file. RunProgram reads the output to its end and
 * returns the exit status. ServerProcess waits for the line that names the port, then keeps the
 * process id until Stop. Its directory holds the log and, by default, the database, which Admin,
 * Query and Execute reach from outside the server process.
 */
#include "ServerProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Quillane::Testing {

namespace {

constexpr int START_TIMEOUT_MS = 30000;

std::filesystem::path MakeTemporaryDirectory() {
    // mkdtemp replaces the six X in place, so it needs a string it can write to.
    std::string pattern = (std::filesystem::temp_directory_path() / "quillane-server-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

// Starts the program with stdin and stdout on pipes and stderr to `logFile`.
pid_t Spawn(const std::filesystem::path& program, const std::vector<std::string>& arguments, int& stdinWrite,
            int& stdoutRead, const std::filesystem::path& logFile) {
    int in[2], out[2];
    // Close-on-exec keeps these descriptors out of the programs started here. A stray copy of a
    // write end would keep a pipe open, and its reader would never see the end. The copies dup2
    // makes for the child do not inherit the flag.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    std::vector<std::string> argv{program.string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // The pointers lead into the strings of argv, so argv must not change once they are taken.
    std::vector<char*> pointers;
    for (auto& a : argv)
        pointers.push_back(a.data());
    pointers.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        // Appending keeps what the file already holds, so several runs can share one log.
        const int log = logFile.empty() ? open("/dev/null", O_WRONLY)
                                        : open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (log >= 0) dup2(log, 2);
        execv(pointers[0], pointers.data());
        // Reached when execv fails. _exit skips the exit handlers and buffered output copied from
        // the test program; 127 is the shell's status for a command not found.
        _exit(127);
    }
    // The parent gives up the child's ends; if it kept the write end of stdout, its own reads
    // would never reach the end.
    close(in[0]);
    close(out[1]);
    stdinWrite = in[1];
    stdoutRead = out[0];
    return pid;
}

// Reads until a line break, the end, or the time-out.
std::string ReadLine(int fd, int timeoutMs) {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (line.find('\n') == std::string::npos) {
        // The time left is worked out again on each turn, so a line arriving in small pieces
        // cannot stretch the time-out.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        char buffer[256];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        line.append(buffer, static_cast<std::size_t>(n));
    }
    return line;
}

int WaitExit(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    // A process ended by a signal gives -1, which no normal exit status can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

std::string ServerProcess::BinaryPath() {
    // The environment variable takes precedence over the path set at build time.
    if (const char* path = std::getenv("QUILLANE_SERVER_BINARY")) return path;
    return QUILLANE_SERVER_BINARY;
}

std::vector<std::string> WithoutInstalledConfig(std::vector<std::string> arguments) {
    // An empty configuration file is named explicitly, so that one installed on the machine cannot
    // change the results. It goes in front because words such as "admin" start a subcommand with
    // arguments of its own.
    arguments.insert(arguments.begin(), {"--config", "/dev/null"});
    return arguments;
}

int RunServerBinary(const std::vector<std::string>& arguments, const std::string& input, std::string* output,
                    const std::filesystem::path& logFile) {
    return RunProgram(ServerProcess::BinaryPath(), arguments, input, output, logFile);
}

int RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
               const std::string& input, std::string* output, const std::filesystem::path& errorLog) {
    int stdinWrite = -1, stdoutRead = -1;
    const pid_t pid = Spawn(program, arguments, stdinWrite, stdoutRead, errorLog);
    if (!input.empty() && write(stdinWrite, input.data(), input.size()) < 0) {
        // The child may have exited early; its status tells.
    }
    // Closing the pipe gives the child the end of its input.
    close(stdinWrite);
    std::string text;
    char buffer[4096];
    ssize_t n;
    // The output is drained before the wait for the exit: a child blocked on a full pipe would
    // never end.
    while ((n = read(stdoutRead, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    close(stdoutRead);
    if (output) *output = text;
    return WaitExit(pid);
}

ServerProcess::ServerProcess(Options options)
    : _directory(MakeTemporaryDirectory()),
      _databasePath(options.databasePath.empty() ? _directory / "quillane.sqlite" : options.databasePath) {
    std::vector<std::string> arguments =
        WithoutInstalledConfig({"--db", DatabasePath().string(), "--port", std::to_string(options.port),
                                "--outbox", OutboxDirectory().string(), "--log-level", options.logLevel,
                                "--library", LibraryDirectory().string()});
    if (options.dev) arguments.push_back("--dev");
    if (options.fastHashing) arguments.push_back("--insecure-fast-hashing");
    // The test's own arguments come after the standard ones.
    arguments.insert(arguments.end(), options.extraArguments.begin(), options.extraArguments.end());
    int stdinWrite = -1, stdoutRead = -1;
    _pid = Spawn(BinaryPath(), arguments, stdinWrite, stdoutRead, _directory / "server.log");
    close(stdinWrite);
    const std::string line = ReadLine(stdoutRead, START_TIMEOUT_MS);
    close(stdoutRead);
    const auto colon = line.rfind(':');
    if (line.rfind("listening on ", 0) != 0 || colon == std::string::npos) {
        // Ends and reaps the child before its log is read. The destructor would not do it, as it
        // does not run after a throw from here.
        Stop();
        std::ifstream log(_directory / "server.log");
        std::stringstream text;
        text << log.rdbuf();
        throw std::runtime_error("the server did not start: " + line + "\n" + text.str());
    }
    _port = std::stoi(line.substr(colon + 1));
}

ServerProcess::~ServerProcess() {
    Stop();
    std::error_code ignored;
    // Errors are ignored so that the destructor cannot throw. Setting the variable keeps the
    // directory for inspection.
    if (!std::getenv("QUILLANE_KEEP_TEST_SERVER")) std::filesystem::remove_all(_directory, ignored);
}

int ServerProcess::Stop() {
    // This guard lets the destructor call Stop after a test already has. It also matters for kill,
    // where an id of -1 would address every process the user may signal.
    if (_pid <= 0) return -1;
    kill(_pid, SIGTERM);
    const int status = WaitExit(_pid);
    _pid = -1;
    return status;
}

std::vector<std::string> ServerProcess::MailsTo(const std::string& address) const {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a missing outbox gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(OutboxDirectory(), error))
        if (entry.path().extension() == ".eml") files.push_back(entry.path());
    // Directory order is unspecified; sorting by file name makes the result repeatable.
    std::sort(files.begin(), files.end());
    std::vector<std::string> mails;
    for (const auto& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        if (text.str().find("\r\nTo: " + address + "\r\n") != std::string::npos) mails.push_back(text.str());
    }
    return mails;
}

// Runs a second process on the same database and outbox, so it works whether or not the server is
// still running.
int ServerProcess::Admin(const std::vector<std::string>& arguments, const std::string& input,
                         std::string* output) const {
    std::vector<std::string> all = WithoutInstalledConfig(
        {"--db", DatabasePath().string(), "--outbox", OutboxDirectory().string(), "--library",
         LibraryDirectory().string(), "--insecure-fast-hashing", "admin"});
    all.insert(all.end(), arguments.begin(), arguments.end());
    return RunServerBinary(all, input, output);
}

std::vector<std::vector<std::string>> ServerProcess::Query(const std::string& sql) const {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(_databasePath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite hands out a handle even when opening fails, and it has to be closed too.
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + _databasePath.string());
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        const std::string error = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw std::runtime_error(sql + ": " + error);
    }
    std::vector<std::vector<std::string>> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            const auto* text = sqlite3_column_text(statement, c);
            // An SQL NULL becomes the text "NULL", so a test cannot tell it from a column holding
            // that word.
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

void ServerProcess::Execute(const std::string& sql) const {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(_databasePath.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + _databasePath.string());
    }
    // Waits up to five seconds for a lock instead of failing at once.
    sqlite3_busy_timeout(db, 5000); // the server may be writing
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // The message is copied first because the next line frees SQLite's own buffer.
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        sqlite3_close(db);
        throw std::runtime_error(sql + ": " + message);
    }
    sqlite3_close(db);
}

} // namespace Quillane::Testing
