#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace Quillane::Bench {

// Starts args[0] (searched on PATH) with args: its output to /dev/null, its error output to
// `errorTo` (-1: /dev/null too), `closeInChild` closed in it (the reading end of a pipe). -1 on failure.
pid_t Spawn(std::vector<std::string> args, int errorTo = -1, int closeInChild = -1);

} // namespace Quillane::Bench
