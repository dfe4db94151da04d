/*
 * Starts an X server, learns its display number through a pipe and stops it on destruction. The
 * constructor blocks until the number arrives, the server exits or ten seconds pass.
 */
#include "Xvfb.h"

#include "Spawn.h"

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace Quillane::Bench {

Xvfb::Xvfb(int width, int height) {
    int ready[2];
    if (pipe(ready) != 0) return;
    // Xvfb writes the display number it took on -displayfd once it accepts clients.
    _pid = Spawn({"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0",
                  std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"},
                 -1, ready[0]);
    // With this copy closed, a server that exits early ends the wait at once, and the display
    // stays empty.
    close(ready[1]);
    if (_pid <= 0) {
        close(ready[0]);
        return;
    }
    pollfd wait{ready[0], POLLIN, 0};
    char number[32] = {};
    if (poll(&wait, 1, 10000) == 1 && read(ready[0], number, sizeof number - 1) > 0) {
        std::string text(number);
        // "99" and a newline become ":99"; text of newlines alone is erased whole.
        text.erase(text.find_last_not_of('\n') + 1);
        if (!text.empty()) _display = ":" + text;
    }
    close(ready[0]);
}

Xvfb::~Xvfb() {
    if (_pid <= 0) return;
    kill(_pid, SIGTERM);
    waitpid(_pid, nullptr, 0);
}

} // namespace Quillane::Bench
