#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <memory>
#include <vector>

namespace Quillane {

class AudioClip;
class BackGroundFeedBack;

// The burrow's taps on its decorations: the first decoration under a new press wobbles; the carrot,
// once tapped maxHitCount times, shrinks away in a second, is gone after two, and the avatar says
// "Miam" at once. An eaten carrot answers no more taps while it shrinks.
class InteractibleCarroteTerrier : public Component {
public:
    static constexpr float ShrinkSeconds = 1;
    static constexpr float DestroySeconds = 2;

    unsigned layer = ~0u; // the layers its press looks at
    int maxHitCount = 5;
    std::vector<std::shared_ptr<const AudioClip>> eatGoodSounds;

    // What a press at this screen point does; what the frame's new press runs.
    void Press(Vector2 screenPoint);

protected:
    void Update() override;

private:
    void Eat(BackGroundFeedBack& carrot);
};

} // namespace Quillane
