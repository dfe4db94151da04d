#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Quillane {

// A few threads for work that must not hold up a frame: rasterizing pictures, decoding sounds. Jobs
// run in the order posted, on whichever thread is free; they must not touch the engine's objects.
class WorkerPool {
public:
    explicit WorkerPool(int threads);
    // Drops the jobs not started yet (their captures are destroyed unrun) and waits for the others.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Post(std::function<void()> job);

    // The process's pool: one thread fewer than the cores, between one and three.
    static WorkerPool& Shared();

private:
    void Work();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

} // namespace Quillane
