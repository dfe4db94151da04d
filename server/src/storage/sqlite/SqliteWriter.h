#pragma once

#include "storage/sqlite/SqliteConnection.h"

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <semaphore>
#include <string>
#include <thread>
#include <vector>

namespace Quillane::Server {

// The one connection that writes, on a thread of its own. Request threads hand it their write and
// wait: the writes that queued meanwhile are committed together in one transaction (group commit),
// each in a savepoint of its own, so a write that fails is undone alone and the others commit.
// A caller is answered only once its group has committed. No request thread ever waits on
// SQLite's write lock.
class SqliteWriter {
public:
    using Work = std::function<void(SqliteConnection&)>;

    // `afterCommit(frames)` runs on the writer's thread after each group with the number of
    // frames in the WAL, for the checkpoint policy.
    SqliteWriter(const std::string& path, std::function<void(int frames)> afterCommit);
    ~SqliteWriter(); // finishes the queued writes, then stops
    SqliteWriter(const SqliteWriter&) = delete;
    SqliteWriter& operator=(const SqliteWriter&) = delete;

    // Runs `work` in the next group; rethrows what it threw, or the commit's failure.
    void Run(const Work& work);

private:
    struct Job {
        const Work* work;
        std::exception_ptr error;
        std::binary_semaphore done{0};
    };

    void Loop();
    void Commit(std::vector<Job*> group);
    // Runs the jobs in one transaction; returns those that must run again because SQLite ended the
    // transaction by itself after a failure (the failing one keeps its error and is not among them).
    std::vector<Job*> TryGroup(std::vector<Job*>& jobs);
    void RollBack() noexcept;

    static constexpr std::size_t MAX_GROUP = 256;

    SqliteConnection _connection;
    std::function<void(int)> _afterCommit;
    int _walFrames = 0;
    std::mutex _mutex;
    std::condition_variable _queued;
    std::vector<Job*> _queue;
    bool _stopping = false;
    std::thread _thread;
};

} // namespace Quillane::Server
