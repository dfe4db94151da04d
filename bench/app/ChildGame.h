#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace Quillane::Bench {

// The game as its own process in a window, watched from outside: its log lines, the CPU time it used
// and its memory. Ended (SIGTERM, then waited for) when this goes away.
class ChildGame {
public:
    ChildGame(const std::string& executable, const std::vector<std::string>& args);
    ~ChildGame();
    ChildGame(const ChildGame&) = delete;
    ChildGame& operator=(const ChildGame&) = delete;

    bool running() const { return _pid > 0; }
    // Reads its log until a line holds `text`; false after timeoutSeconds or when it ends first.
    bool WaitForLine(const std::string& text, double timeoutSeconds);
    // User and system CPU seconds it used so far.
    double cpuSeconds() const;
    // Resident memory now and at its highest, in MB (VmRSS, VmHWM).
    double residentMb() const;
    double peakResidentMb() const;

private:
    double StatusMb(const std::string& field) const;

    pid_t _pid = -1;
    int _log = -1;
    std::string _pending;
};

} // namespace Quillane::Bench
