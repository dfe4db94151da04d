/*
 * Runs a program as a child process and observes it through two channels: a pipe carrying its
 * error output, and its entries under /proc. The constructor starts the child and keeps the pipe's
 * reading end, WaitForLine consumes that pipe, and the CPU and memory figures are read afresh from
 * /proc at each call.
 */
#include "ChildGame.h"

#include "Spawn.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace Quillane::Bench {

ChildGame::ChildGame(const std::string& executable, const std::vector<std::string>& args) {
    int log[2];
    if (pipe(log) != 0) return;
    std::vector<std::string> all{executable};
    all.insert(all.end(), args.begin(), args.end());
    // The game logs on its error output.
    _pid = Spawn(std::move(all), log[1], log[0]);
    // The child now holds the writing end; a copy left open here would keep read() from reporting
    // the end of the log when the child exits.
    close(log[1]);
    _log = log[0];
}

ChildGame::~ChildGame() {
    if (_pid > 0) {
        kill(_pid, SIGTERM);
        // Reaps the child, which would otherwise stay a zombie.
        waitpid(_pid, nullptr, 0);
    }
    if (_log >= 0) close(_log);
}

bool ChildGame::WaitForLine(const std::string& text, double timeoutSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (_pid > 0) {
        // Lines are consumed up to and including the match. Later lines and an unfinished last one
        // stay in _pending for the next pass or call.
        for (std::size_t newline; (newline = _pending.find('\n')) != std::string::npos;) {
            const bool found = _pending.substr(0, newline).find(text) != std::string::npos;
            _pending.erase(0, newline + 1);
            if (found) return true;
        }
        // Recomputed on each pass, so a chatty child cannot stretch the total wait past the
        // deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0) return false;
        pollfd wait{_log, POLLIN, 0};
        if (poll(&wait, 1, static_cast<int>(left)) != 1) return false;
        char buffer[4096];
        const ssize_t got = read(_log, buffer, sizeof buffer);
        if (got <= 0) return false; // it ended
        _pending.append(buffer, static_cast<std::size_t>(got));
    }
    return false;
}

double ChildGame::cpuSeconds() const {
    std::ifstream in("/proc/" + std::to_string(_pid) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Fields after the command name (which may hold spaces) start at the last ')'.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14) utime = std::stod(field);
        if (i == 15) {
            stime = std::stod(field);
            break;
        }
    }
    // The kernel counts in clock ticks: 250 ticks at 100 per second are 2.5 s.
    return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ChildGame::StatusMb(const std::string& field) const {
    std::ifstream in("/proc/" + std::to_string(_pid) + "/status");
    // The values are in kB, so 81920 gives 80 MB; a field that is not found gives 0.
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

double ChildGame::residentMb() const {
    return StatusMb("VmRSS");
}

double ChildGame::peakResidentMb() const {
    return StatusMb("VmHWM");
}

} // namespace Quillane::Bench
