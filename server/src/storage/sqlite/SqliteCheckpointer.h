#pragma once

#include "storage/sqlite/SqliteConnection.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace Quillane::Server {

// Keeps the WAL file bounded, on a thread and a connection of its own so that no write waits for
// a copy to the database file. Past CHECKPOINT_FRAMES it copies what no reader still needs
// (PASSIVE: never blocks anyone). Readers that never stop would keep the log from starting over,
// so past RESTART_FRAMES it waits for the readers of the moment to finish and lets the log start
// over from its beginning (RESTART: the writer waits meanwhile, for about a millisecond);
// journal_size_limit then cuts the file back.
class SqliteCheckpointer {
public:
    static constexpr int CHECKPOINT_FRAMES = 1000; // about 4 MiB of 4 KiB pages
    static constexpr int RESTART_FRAMES = 4000;

    explicit SqliteCheckpointer(const std::string& path);
    ~SqliteCheckpointer();
    SqliteCheckpointer(const SqliteCheckpointer&) = delete;
    SqliteCheckpointer& operator=(const SqliteCheckpointer&) = delete;

    // Told by the writer after each commit how many frames the WAL holds.
    void WalHas(int frames);

private:
    void Loop();

    SqliteConnection _connection;
    std::mutex _mutex;
    std::condition_variable _wake;
    int _frames = 0;
    bool _stopping = false;
    std::thread _thread;
};

} // namespace Quillane::Server
