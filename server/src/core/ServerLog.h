#pragma once

#include <spdlog/common.h>

namespace Quillane::Server {

// Sends the server's log to stderr, where journald reads it under systemd. When stderr is the
// journal's stream each line starts with its syslog priority ("<3>" for an error), so the journal
// keeps the levels (journalctl -p warning) and adds the time itself; elsewhere lines carry their
// time, coloured only on a terminal.
void StartServerLog(spdlog::level::level_enum level);

// True when JOURNAL_STREAM names the device and inode of stderr (systemd sets it for a service).
bool StderrIsJournal();

} // namespace Quillane::Server
