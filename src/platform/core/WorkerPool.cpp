/*
 * Runs posted jobs on a fixed set of threads that share one queue. The mutex guards both the queue
 * and the stop flag, and jobs run outside it, so a long job does not block Post.
 */
#include "platform/core/WorkerPool.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"

namespace Quillane {

WorkerPool::WorkerPool(int threads) {
    for (int i = 0; i < std::max(1, threads); ++i)
        _threads.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    // Declared outside the lock, so the captures of dropped jobs are destroyed after the threads
    // have joined and with the mutex free.
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        dropped.swap(_jobs);
    }
    _wake.notify_all();
    for (std::thread& thread : _threads)
        thread.join();
}

void WorkerPool::Post(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void WorkerPool::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_stopping) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        try {
            job();
        } catch (const std::exception& error) {
            Log::Error("Worker job failed: {}", error.what());
        }
    }
}

WorkerPool& WorkerPool::Shared() {
    // hardware_concurrency may return 0 when unknown; the clamp turns the resulting -1 into one
    // thread.
    static WorkerPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 3));
    return pool;
}

} // namespace Quillane
