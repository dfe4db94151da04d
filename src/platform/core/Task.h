#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace Quillane {

class TaskState;

// What a task can wait for. Every wait lasts at least until the next frame, except WaitEndOfFrame
// (the end of the current frame) and WaitFrames{0} (no wait).
struct WaitSeconds {
    double seconds; // scaled time (Time::time)
};
struct WaitSecondsRealtime {
    double seconds; // unscaled time
};
struct WaitFrames {
    int frames = 1;
};
struct WaitEndOfFrame {};
struct WaitUntil {
    std::function<bool()> predicate; // checked once per frame, after Update
};
struct WaitWhile {
    std::function<bool()> predicate;
};

// The condition a suspended task waits on; kept by its TaskState.
struct WaitCondition {
    enum class Kind { None, ScaledTime, Realtime, Frame, EndOfFrame, Predicate };
    Kind kind = Kind::None;
    double until = 0;
    std::int64_t frame = 0; // first frame in which the condition may resume the task
    std::function<bool()> predicate;
    bool resumeWhen = true; // the predicate value that resumes the task
};

// A C++20 coroutine run by the frame loop for a component (Component::StartTask). It may co_await
// the waits above or another Task (which then runs inside it and resumes it when done). A Task is
// lazy: nothing runs until it is started or awaited. Starting one runs it at once until its first wait.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        TaskState* state;
        WaitCondition condition;
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<> handle);
        void await_resume() const noexcept {}
    };

    struct ChildAwaiter; // awaits a nested Task (defined below)

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle handle) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        TaskState* state = nullptr; // the running chain this frame belongs to (set when started)
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        WaitAwaiter await_transform(WaitSeconds wait);
        WaitAwaiter await_transform(WaitSecondsRealtime wait);
        WaitAwaiter await_transform(WaitFrames wait);
        WaitAwaiter await_transform(WaitEndOfFrame wait);
        WaitAwaiter await_transform(WaitUntil wait);
        WaitAwaiter await_transform(WaitWhile wait);
        ChildAwaiter await_transform(Task&& child);
    };

    Task() = default;
    Task(Task&& other) noexcept;
    Task& operator=(Task&& other) noexcept;
    ~Task();

    bool valid() const { return static_cast<bool>(_handle); }

private:
    friend class TaskScheduler;
    explicit Task(Handle handle) : _handle(handle) {}
    Handle Release();

    Handle _handle;
};

struct Task::ChildAwaiter {
    Task child;
    bool await_ready() const noexcept;
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();
};

inline Task::ChildAwaiter Task::promise_type::await_transform(Task&& child) {
    return ChildAwaiter{std::move(child)};
}

} // namespace Quillane
