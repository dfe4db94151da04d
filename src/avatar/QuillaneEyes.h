#pragma once

#include "avatar/EyesStateRandomDuration.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class Animator;

// Blinking: the eyes open after a random closed time, and close after a random open time. The eye
// animation tells when they are open ("OnEyesOpened") or closed ("OnEyesClosed"), which starts the
// next wait; starting one wait stops the other.
class QuillaneEyes : public Component {
public:
    static constexpr const char* OpenTrigger = "Open Eyes";
    static constexpr const char* CloseTrigger = "Close Eyes";

    Ref<Animator> animator;
    EyesStateRandomDuration closedEyesDuration{0.1f, 0.2f};
    EyesStateRandomDuration openedEyesDuration{2, 5};

    void StartClosedTimer() { Wait(closedEyesDuration, OpenTrigger); }
    void StartOpenedTimer() { Wait(openedEyesDuration, CloseTrigger); }

protected:
    void Start() override { StartClosedTimer(); }

private:
    void Wait(EyesStateRandomDuration duration, const char* trigger);
};

} // namespace Quillane
