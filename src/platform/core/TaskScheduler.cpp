/*
 * Keeps the started tasks in a list and resumes each one when the wait it registered is over.
 * Start runs a task up to its first wait; Condition turns that wait into an earliest frame and,
 * for timed waits, a due time, which IsReady later tests in Run. Stopping only marks a state
 * finished, and the list itself is pruned at the end of Run, so finished entries can linger in
 * between.
 */
#include "platform/core/TaskScheduler.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"
#include "platform/core/TaskState.h"
#include "platform/core/TimeSystem.h"

namespace Quillane {

namespace {
// Frame deltas add up in binary fractions: 10 x 0.1 s must count as 1 s.
constexpr double TimeTolerance = 1e-9;
} // namespace

TaskScheduler::TaskScheduler(const TimeSystem& time) : _time(time) {
}

TaskScheduler::~TaskScheduler() {
    StopEverything();
}

TaskHandle TaskScheduler::Start(const Component* owner, Task task, std::shared_ptr<void> keepAlive) {
    if (!task.valid()) return {};
    auto state = std::make_shared<TaskState>(*this, owner, task.Release(), std::move(keepAlive));
    // Listed before it runs, so a StopAll made during the first stretch already finds it. The
    // local pointer keeps the state alive even if the list is cleared meanwhile.
    _tasks.push_back(state);
    state->Resume();
    return TaskHandle(state);
}

WaitCondition TaskScheduler::Condition(WaitCondition::Kind kind, double amount) const {
    WaitCondition condition;
    condition.kind = kind;
    const std::int64_t frame = _time.frameCount();
    switch (kind) {
    case WaitCondition::Kind::ScaledTime:
        condition.until = _time.time() + amount;
        // At least one frame passes even for a wait of zero seconds.
        condition.frame = frame + 1;
        break;
    case WaitCondition::Kind::Realtime:
        condition.until = _time.unscaledTime() + amount;
        condition.frame = frame + 1;
        break;
    case WaitCondition::Kind::Frame:
        condition.frame = frame + static_cast<std::int64_t>(amount);
        break;
    case WaitCondition::Kind::EndOfFrame:
        // Registered during the end-of-frame pass of frame 7, the wait ends in frame 8; registered
        // earlier in frame 7, it ends in that same frame.
        condition.frame = _inEndOfFrame ? frame + 1 : frame;
        break;
    case WaitCondition::Kind::Predicate:
    case WaitCondition::Kind::None:
        condition.frame = frame + 1;
        break;
    }
    return condition;
}

bool TaskScheduler::IsReady(const TaskState& state, TaskPhase phase) const {
    const WaitCondition& wait = state.wait();
    // Tested first, so a predicate is not called before its frame has come.
    if (_time.frameCount() < wait.frame) return false;
    if (wait.kind == WaitCondition::Kind::EndOfFrame) return phase == TaskPhase::EndOfFrame;
    if (phase != TaskPhase::AfterUpdate) return false;
    switch (wait.kind) {
    case WaitCondition::Kind::ScaledTime:
        return _time.time() + TimeTolerance >= wait.until;
    case WaitCondition::Kind::Realtime:
        return _time.unscaledTime() + TimeTolerance >= wait.until;
    case WaitCondition::Kind::Predicate:
        return wait.predicate() == wait.resumeWhen;
    default:
        return true;
    }
}

void TaskScheduler::Run(TaskPhase phase) {
    _inEndOfFrame = phase == TaskPhase::EndOfFrame;
    // Resumed tasks may start others and grow the list, so the loop walks a copy. A task started
    // during this pass is first considered in the next one.
    const auto snapshot = _tasks;
    for (const auto& state : snapshot) {
        // A task resumed earlier in this pass may have stopped this one.
        if (state->finished()) continue;
        bool ready = false;
        try {
            ready = IsReady(*state, phase);
        } catch (const std::exception& error) {
            Log::Error("A task's wait condition failed: {}", error.what());
            state->Stop();
        }
        if (ready) state->Resume();
    }
    _inEndOfFrame = false;
    RemoveFinished();
}

void TaskScheduler::StopAll(const Component* owner) {
    const auto snapshot = _tasks;
    for (const auto& state : snapshot) {
        if (state->owner() == owner) state->Stop();
    }
}

void TaskScheduler::StopEverything() {
    // Destroying frames runs the destructors of their locals, so the loop uses a copy that holds
    // even if those change the list.
    const auto snapshot = _tasks;
    for (const auto& state : snapshot)
        state->Stop();
    _tasks.clear();
}

std::size_t TaskScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(_tasks.begin(), _tasks.end(), [](const auto& state) { return !state->finished(); }));
}

void TaskScheduler::RemoveFinished() {
    std::erase_if(_tasks, [](const auto& state) { return state->finished(); });
}

} // namespace Quillane
