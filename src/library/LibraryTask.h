#pragma once

#include "platform/core/Task.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quillane {

// The end of a library call or download, shared by whoever waits for it: a value, or the failure's
// message. A frame task waits with `co_await task.Wait()`; other code subscribes with Then. Everything
// happens on the main thread.
template <class T> class LibraryTask {
public:
    LibraryTask() : _state(std::make_shared<State>()) {}

    bool done() const { return _state->done; }
    bool failed() const { return _state->done && !_state->value; }
    const std::string& error() const { return _state->error; }
    // The value once done without failure.
    const T& result() const { return *_state->value; }

    // For `co_await task.Wait()` on a task held by the waiting coroutine (a named local): the wait
    // keeps no share of the task (GCC 12 may destroy a co_await temporary's captures twice).
    WaitUntil Wait() const {
        return WaitUntil{[state = _state.get()] { return state->done; }};
    }
    // Called once done (at once when already done).
    void Then(std::function<void(const LibraryTask&)> callback) const {
        if (_state->done)
            callback(*this);
        else
            _state->callbacks.push_back(std::move(callback));
    }

    void Complete(T value) const {
        if (_state->done) return;
        _state->value = std::move(value);
        Finish();
    }
    void Fail(std::string error) const {
        if (_state->done) return;
        _state->error = std::move(error);
        Finish();
    }

private:
    struct State {
        bool done = false;
        std::optional<T> value;
        std::string error;
        std::vector<std::function<void(const LibraryTask&)>> callbacks;
    };

    void Finish() const {
        _state->done = true;
        for (auto& callback : std::exchange(_state->callbacks, {}))
            callback(*this);
    }

    std::shared_ptr<State> _state;
};

} // namespace Quillane
