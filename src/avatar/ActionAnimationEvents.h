#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Quillane {

// A moment of an animation that the scene reacts to (the end of a hello, of a tickle).
class ActionAnimationEvents : public Component {
public:
    Event<> onEvent;
    void PlayEvent() { onEvent.Invoke(); }
};

} // namespace Quillane
