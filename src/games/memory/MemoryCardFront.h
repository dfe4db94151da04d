#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

#include <string>

namespace Quillane {

class Animator;

// The face of a memory card and its animator: the "crunch" of a found card, which signals its end.
class MemoryCardFront : public Component {
public:
    static constexpr const char* IdleState = "Idle";
    static constexpr const char* CrunchState = "Crunch";

    Event<> AnimationEnded;
    Ref<Animator> _animator;
    std::string _trigger = "crunch";

    // Starts the crunch; AnimationEnded follows when it has played (at the next frame without an animator).
    void Crunch();
    // Back to the whole face, silently.
    void ResetLook();

protected:
    void Awake() override;
    void Update() override;

private:
    bool _endWithoutAnimator = false;
};

} // namespace Quillane
