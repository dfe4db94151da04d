#include "http/HttpSettings.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace Quillane::Server {

int HttpSettings::UsableCores() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// An I/O thread only waits for the sockets and reads the requests' bytes: one keeps up with many
// cores of handlers.
int HttpSettings::IoThreads() const {
    return ioThreads > 0 ? ioThreads : std::max(1, UsableCores() / 8);
}

// Workers wait: on the database, a password hash, a mail server, or a moment on a busy connection
// for its next request. Many more than the cores keep the cores busy meanwhile.
int HttpSettings::Workers() const {
    return workers > 0 ? workers : std::max(32, 4 * UsableCores());
}

} // namespace Quillane::Server
