#include "http/HttpSettings.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace Quillane::Server {

namespace {

// The cores this process may run on (taskset, cgroups), not all the machine's.
int UsableCores() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

} // namespace

int HttpSettings::IoThreads() const {
    return ioThreads > 0 ? ioThreads : UsableCores();
}

// Handlers mostly wait on the database, a password hash or a mail server: more threads than
// cores keep the cores busy while some wait.
int HttpSettings::Workers() const {
    return workers > 0 ? workers : std::max(8, 2 * UsableCores());
}

} // namespace Quillane::Server
