#pragma once

#include <string>
#include <sys/types.h>

namespace Quillane::Bench {

// A private X server (Xvfb) for the length of a run, so windowed figures do not depend on the desktop
// the bench is started from.
class Xvfb {
public:
    // Starts it with one screen of width x height; display() is empty when Xvfb cannot be started.
    Xvfb(int width, int height);
    ~Xvfb();
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    // ":N", for DISPLAY.
    const std::string& display() const { return _display; }

private:
    pid_t _pid = -1;
    std::string _display;
};

} // namespace Quillane::Bench
