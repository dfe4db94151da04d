#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Task.h"
#include "platform/core/TaskHandle.h"

namespace Quillane {

class Component;
class TaskState;
class TimeSystem;

enum class TaskPhase { AfterUpdate, EndOfFrame };

// Runs the engine's tasks, in the order they were started, at the two points of the frame.
class TaskScheduler {
public:
    explicit TaskScheduler(const TimeSystem& time);
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // Runs the task synchronously until its first wait. keepAlive is destroyed after the frames.
    TaskHandle Start(const Component* owner, Task task, std::shared_ptr<void> keepAlive = {});
    void Run(TaskPhase phase);
    void StopAll(const Component* owner);
    void StopEverything();
    std::size_t runningCount() const;

    // The condition for a wait registered now.
    WaitCondition Condition(WaitCondition::Kind kind, double amount) const;

private:
    bool IsReady(const TaskState& state, TaskPhase phase) const;
    void RemoveFinished();

    const TimeSystem& _time;
    std::vector<std::shared_ptr<TaskState>> _tasks;
    bool _inEndOfFrame = false;
};

} // namespace Quillane
