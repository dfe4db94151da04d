#pragma once

#include <memory>

namespace Quillane {

class TaskState;

// Observes a started task; copying it shares the same task. An empty handle is never running.
class TaskHandle {
public:
    TaskHandle() = default;

    // Stops the task and destroys its coroutine frames. When called from inside the task itself,
    // the task runs on to its next wait and stops there.
    void Stop();
    bool IsRunning() const;

private:
    friend class TaskScheduler;
    explicit TaskHandle(std::weak_ptr<TaskState> state) : _state(std::move(state)) {}

    std::weak_ptr<TaskState> _state;
};

} // namespace Quillane
