/*
 * Connects coroutines to the frame loop: await_transform turns each wait into a WaitCondition, and
 * WaitAwaiter hands that with the suspended coroutine to the TaskState shared by a chain of nested
 * tasks. An awaited child borrows its parent's state and resumes the parent when it ends. A Task
 * owns its coroutine frame until moved from or released.
 */
#include "platform/core/Task.h"

#include <utility>

#include "platform/core/TaskScheduler.h"
#include "platform/core/TaskState.h"

namespace Quillane {

Task::Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {
}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Task::~Task() {
    if (_handle) _handle.destroy();
}

// Ownership passes to the caller, as this Task's destructor no longer destroys the frame.
Task::Handle Task::Release() {
    return std::exchange(_handle, {});
}

void Task::WaitAwaiter::await_suspend(std::coroutine_handle<> handle) {
    state->Suspend(handle, std::move(condition));
}

namespace {
Task::WaitAwaiter Wait(TaskState* state, WaitCondition::Kind kind, double amount) {
    return {state, state->scheduler().Condition(kind, amount), false};
}
Task::WaitAwaiter Predicate(TaskState* state, std::function<bool()> predicate, bool resumeWhen) {
    // An empty predicate does not suspend, since calling an empty std::function would throw.
    if (!predicate) return {state, {}, true};
    WaitCondition condition = state->scheduler().Condition(WaitCondition::Kind::Predicate, 0);
    condition.predicate = std::move(predicate);
    condition.resumeWhen = resumeWhen;
    return {state, std::move(condition), false};
}
} // namespace

Task::WaitAwaiter Task::promise_type::await_transform(WaitSeconds wait) {
    return Wait(state, WaitCondition::Kind::ScaledTime, wait.seconds);
}
Task::WaitAwaiter Task::promise_type::await_transform(WaitSecondsRealtime wait) {
    return Wait(state, WaitCondition::Kind::Realtime, wait.seconds);
}
Task::WaitAwaiter Task::promise_type::await_transform(WaitFrames wait) {
    if (wait.frames <= 0) return {state, {}, true};
    return Wait(state, WaitCondition::Kind::Frame, wait.frames);
}
Task::WaitAwaiter Task::promise_type::await_transform(WaitEndOfFrame) {
    return Wait(state, WaitCondition::Kind::EndOfFrame, 0);
}
Task::WaitAwaiter Task::promise_type::await_transform(WaitUntil wait) {
    return Predicate(state, std::move(wait.predicate), true);
}
Task::WaitAwaiter Task::promise_type::await_transform(WaitWhile wait) {
    return Predicate(state, std::move(wait.predicate), false);
}

bool Task::ChildAwaiter::await_ready() const noexcept {
    return !child._handle || child._handle.done();
}

std::coroutine_handle<> Task::ChildAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& promise = child._handle.promise();
    // The child's own waits use this state, so it must be set before the returned handle starts
    // the child.
    promise.state = parent.promise().state;
    promise.continuation = parent;
    return child._handle;
}

void Task::ChildAwaiter::await_resume() {
    // An exception that escaped the child reappears at the parent's co_await.
    if (child._handle && child._handle.promise().exception)
        std::rethrow_exception(child._handle.promise().exception);
}

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle handle) noexcept {
    promise_type& promise = handle.promise();
    // Only the outermost task, which has no continuation, marks the state done; a nested one
    // passes control straight back to its parent.
    if (promise.continuation) return promise.continuation;
    if (promise.state) promise.state->MarkDone();
    return std::noop_coroutine();
}

} // namespace Quillane
