#include "storage/sqlite/SqliteCheckpointer.h"

#include <spdlog/spdlog.h>
#include <sqlite3.h>

namespace Quillane::Server {

SqliteCheckpointer::SqliteCheckpointer(const std::string& path)
    : _connection(path, SqliteConnection::Role::Checkpointer), _thread([this] { Loop(); }) {
}

SqliteCheckpointer::~SqliteCheckpointer() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
}

void SqliteCheckpointer::WalHas(int frames) {
    if (frames < CHECKPOINT_FRAMES) return;
    {
        std::lock_guard lock(_mutex);
        _frames = frames;
    }
    _wake.notify_one();
}

void SqliteCheckpointer::Loop() {
    // A connection learns that the file is in WAL mode from its first read; until then a
    // checkpoint on it does nothing.
    bool walKnown = false;
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [&] { return _stopping || _frames >= CHECKPOINT_FRAMES; });
        if (_stopping) return;
        const int frames = _frames;
        _frames = 0;
        lock.unlock();
        if (!walKnown) {
            _connection.Prepare("SELECT count(*) FROM sqlite_schema").Run();
            walKnown = true;
        }
        const int mode = frames >= RESTART_FRAMES ? SQLITE_CHECKPOINT_RESTART : SQLITE_CHECKPOINT_PASSIVE;
        int logged = 0, copied = 0;
        const int result = sqlite3_wal_checkpoint_v2(_connection.Raw(), nullptr, mode, &logged, &copied);
        // Busy: a reader or another process held on past the time-out; the next commit asks again.
        if (result != SQLITE_OK && result != SQLITE_BUSY)
            spdlog::warn("SQLite checkpoint failed: {}", sqlite3_errmsg(_connection.Raw()));
        lock.lock();
    }
}

} // namespace Quillane::Server
