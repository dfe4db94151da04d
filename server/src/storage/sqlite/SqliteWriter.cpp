/*
 * Turns writes from many threads into a queue drained by one thread. Run() queues a pointer to a
 * job on its own stack and sleeps; Loop() takes a batch, and Commit() repeats TryGroup() until no
 * job is left to rerun, after which the callers wake with a result or an error. _mutex guards the
 * queue and the stopping flag, while the connection is used by the writer's thread alone once it
 * runs.
 */
#include "storage/sqlite/SqliteWriter.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Quillane::Server {

SqliteWriter::SqliteWriter(const std::string& path, std::function<void(int frames)> afterCommit)
    : _connection(path, SqliteConnection::Role::Writer), _afterCommit(std::move(afterCommit)) {
    // Replaces SQLite's automatic checkpoint on commit: the checkpoints run on another thread.
    sqlite3_wal_hook(
        _connection.Raw(),
        [](void* self, sqlite3*, const char*, int frames) {
            static_cast<SqliteWriter*>(self)->_walFrames = frames;
            return SQLITE_OK;
        },
        this);
    // Started last, because Loop() uses the connection and its hook at once.
    _thread = std::thread([this] { Loop(); });
}

SqliteWriter::~SqliteWriter() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _queued.notify_one();
    _thread.join();
}

void SqliteWriter::Run(const Work& work) {
    if (std::this_thread::get_id() == _thread.get_id())
        throw std::logic_error("a write started from inside another write would wait for itself");
    Job job{&work, nullptr};
    {
        std::lock_guard lock(_mutex);
        // Jobs queued before the flag was set are still carried out; later ones are refused, as
        // nobody would answer them.
        if (_stopping) throw std::runtime_error("SQLite: the database is closing");
        _queue.push_back(&job);
    }
    _queued.notify_one();
    job.done.acquire();
    if (job.error) std::rethrow_exception(job.error);
}

void SqliteWriter::Loop() {
    for (;;) {
        std::vector<Job*> group;
        {
            std::unique_lock lock(_mutex);
            _queued.wait(lock, [&] { return _stopping || !_queue.empty(); });
            if (_queue.empty()) return; // stopping, and every write is answered
            // With 300 writes waiting, the first group takes 256 and the next the other 44.
            const std::size_t taken = std::min(_queue.size(), MAX_GROUP);
            group.assign(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(taken));
            _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(taken));
        }
        Commit(group);
        // Once released, a caller may return and destroy its job, so the pointer must not be used
        // afterwards.
        for (Job* job : group)
            job->done.release();
        if (_afterCommit) _afterCommit(_walFrames);
    }
}

void SqliteWriter::Commit(std::vector<Job*> group) {
    // Each round either commits or drops at least the job that failed, so this ends.
    while (!group.empty())
        group = TryGroup(group);
}

std::vector<SqliteWriter::Job*> SqliteWriter::TryGroup(std::vector<Job*>& jobs) {
    try {
        // IMMEDIATE takes the write lock here, so a busy database fails the group before any work
        // has run.
        _connection.Prepare("BEGIN IMMEDIATE").Run();
    } catch (...) {
        for (Job* job : jobs)
            job->error = std::current_exception();
        return {};
    }
    std::vector<Job*> applied;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        Job* job = jobs[i];
        try {
            _connection.Prepare("SAVEPOINT request").Run();
            (*job->work)(_connection);
            _connection.Prepare("RELEASE request").Run();
            applied.push_back(job);
            continue;
        } catch (...) {
            job->error = std::current_exception();
        }
        // Some errors make SQLite end the whole transaction, and then there is no savepoint left
        // to roll back to.
        if (_connection.InTransaction()) {
            try {
                _connection.Prepare("ROLLBACK TO request").Run();
                _connection.Prepare("RELEASE request").Run();
                continue;
            } catch (...) {
                RollBack();
            }
        }
        // The whole transaction is gone: what was applied and what has not run yet run again.
        applied.insert(applied.end(), jobs.begin() + static_cast<std::ptrdiff_t>(i) + 1, jobs.end());
        // If C of A, B, C, D ends the transaction, A, B and D are returned. Work can therefore run
        // more than once, and its effects outside the database must bear repeating.
        return applied;
    }
    try {
        _connection.Prepare("COMMIT").Run();
    } catch (...) {
        RollBack();
        // Only the applied jobs get the commit's error; a job that failed earlier keeps its own.
        for (Job* job : applied)
            job->error = std::current_exception();
    }
    return {};
}

void SqliteWriter::RollBack() noexcept {
    try {
        if (_connection.InTransaction()) _connection.Prepare("ROLLBACK").Run();
    } catch (...) {
        // SQLite already rolled back (the error that brought us here ended the transaction).
    }
}

} // namespace Quillane::Server
