#pragma once

#include "platform/core/Event.h"

namespace Quillane {

// A scene loading over several frames. progress() climbs to 0.9 and waits there while
// allowSceneActivation is false; once allowed, the scene activates at the end of a frame,
// progress() becomes 1, isDone() true and completed fires.
class AsyncOperation {
public:
    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    // Settable at any time; true by default.
    bool allowSceneActivation = true;
    Event<AsyncOperation&> completed;

private:
    friend class SceneSystem;
    float _progress = 0;
    bool _done = false;
};

} // namespace Quillane
