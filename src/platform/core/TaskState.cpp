/*
 * Holds one coroutine chain and moves it from wait to wait. Resume runs the innermost frame, whose
 * awaiter calls Suspend with the next frame and condition; once the task is done or stopped, the
 * frames are destroyed.
 */
#include "platform/core/TaskState.h"

#include <exception>
#include <utility>

#include "platform/core/Log.h"

namespace Quillane {

TaskState::TaskState(TaskScheduler& scheduler, const Component* owner, Task::Handle root,
                     std::shared_ptr<void> keepAlive)
    : _scheduler(scheduler), _owner(owner), _root(root), _current(root), _keepAlive(std::move(keepAlive)) {
    root.promise().state = this;
}

TaskState::~TaskState() {
    DestroyFrames();
}

void TaskState::Suspend(std::coroutine_handle<> frame, WaitCondition condition) {
    _current = frame;
    _wait = std::move(condition);
}

void TaskState::Resume() {
    if (finished() || _running || !_current) return;
    _running = true;
    // Cleared before resuming, because Suspend fills both fields again during the call.
    const std::coroutine_handle<> frame = std::exchange(_current, {});
    _wait = {};
    frame.resume();
    _running = false;
    // The exception lives in the root's promise, so it is logged before the frames go.
    if (_done && _root && _root.promise().exception) {
        try {
            std::rethrow_exception(_root.promise().exception);
        } catch (const std::exception& error) {
            Log::Error("A task stopped on an error: {}", error.what());
        } catch (...) {
            Log::Error("A task stopped on an unknown error");
        }
    }
    if (finished()) DestroyFrames();
}

void TaskState::Stop() {
    _stopped = true;
    // A coroutine may only be destroyed while suspended, so a running one is left for Resume to
    // destroy once control returns.
    if (!_running) DestroyFrames();
}

void TaskState::DestroyFrames() {
    // Frames first: their locals may refer to the captures _keepAlive holds.
    if (const Task::Handle root = std::exchange(_root, {})) root.destroy();
    _current = {};
    _keepAlive.reset();
}

} // namespace Quillane
