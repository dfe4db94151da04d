#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <memory>
#include <vector>

namespace Quillane {

class Animator;
class AudioClip;
class AudioSource;
class RewardParticles;

// The avatar cheering alone when nothing was won: it rises into view ("Reward Avatar Appear"), cheers
// ("Bravo Simple 2", a cheer said, sparkles), and later goes ("Reward Avatar Disappear").
class RewardAvatarView : public Component {
public:
    static constexpr int Sparkles = 10;
    static constexpr float OutroDuration = 0.5f;

    Ref<Animator> animationPlayer;
    Ref<AudioSource> audio;
    Ref<Animator> miniScene; // the avatar itself
    Ref<RewardParticles> particles;
    std::vector<std::shared_ptr<const AudioClip>> cheerSounds;
    float afterAppearanceDelay = 1.2f;
    float beforeCompletionDelay = 2.2f;
    float introInitialDelay = 0.8f;

    Task Intro();
    Task Outro();
};

} // namespace Quillane
