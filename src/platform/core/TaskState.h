#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>

#include "platform/core/Task.h"

namespace Quillane {

class Component;
class TaskScheduler;

// One started task: its root coroutine frame (which owns the frames of the tasks it awaits), the
// innermost frame waiting, and what it waits for.
class TaskState {
public:
    TaskState(TaskScheduler& scheduler, const Component* owner, Task::Handle root,
              std::shared_ptr<void> keepAlive);
    ~TaskState();
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;

    const Component* owner() const { return _owner; }
    bool finished() const { return _done || _stopped; }
    const WaitCondition& wait() const { return _wait; }

    // Called by the awaiters of the task's frames.
    void Suspend(std::coroutine_handle<> frame, WaitCondition condition);
    void MarkDone() { _done = true; }

    // Runs the waiting frame until its next wait (or its end).
    void Resume();
    void Stop();

    TaskScheduler& scheduler() const { return _scheduler; }

private:
    void DestroyFrames();

    TaskScheduler& _scheduler;
    const Component* _owner;
    Task::Handle _root;
    std::coroutine_handle<> _current;
    WaitCondition _wait;
    std::shared_ptr<void> _keepAlive; // a callable whose captures the frames use; outlives them
    bool _running = false;
    bool _done = false;
    bool _stopped = false;
};

} // namespace Quillane
