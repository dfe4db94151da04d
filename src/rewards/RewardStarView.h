#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

#include <memory>

namespace Quillane {

class AudioClip;
class AudioSource;
class Image;
class RewardParticles;
class SquashBump;

struct StarSprites {
    Sprite onSprite;
    Sprite offSprite;
};

// One star of the row: lit or not. Lighting it in view bumps it, chimes a little higher than the star
// before and throws five sparkles.
class RewardStarView : public Component {
public:
    static constexpr float StartPitch = 0.9f;
    static constexpr float PitchStep = 0.1f;
    static constexpr int Sparkles = 5;

    Ref<SquashBump> squashBump;
    Ref<Image> spriteRenderer;
    Ref<RewardParticles> particles;
    Ref<AudioSource> audio;
    std::shared_ptr<const AudioClip> sound;
    StarSprites sprites;
    bool isOn = false;
    float activeStarSize = 0.92f;

    // The rising pitch of the stars of one row, back to its start.
    static void ResetPitch() { s_pitch = StartPitch; }
    static float pitch() { return s_pitch; }

    // Changes only when the lit state does; instant: no bump, sound or sparkle.
    void SetOn(bool on, bool instant);

private:
    static inline float s_pitch = StartPitch;
};

} // namespace Quillane
