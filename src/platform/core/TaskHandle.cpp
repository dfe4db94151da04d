/*
 * Forwards to a started task through a weak pointer, so a handle never keeps its task alive.
 */
#include "platform/core/TaskHandle.h"

#include "platform/core/TaskState.h"

namespace Quillane {

void TaskHandle::Stop() {
    if (const auto state = _state.lock()) state->Stop();
}

bool TaskHandle::IsRunning() const {
    const auto state = _state.lock();
    return state && !state->finished();
}

} // namespace Quillane
