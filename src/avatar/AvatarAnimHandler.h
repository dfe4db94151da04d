#pragma once

#include "avatar/CheerSoundsCollection.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane {

class Animator;
class AudioClip;
class AudioSource;

// The avatar's animation queue: states play one after the other (each starts when the animator leaves
// the one before), voice lines play after a short delay, the avatar gets bored in "Idle", and nothing
// is queued while it floats under the finger.
class AvatarAnimHandler : public Component {
public:
    using Clip = std::shared_ptr<const AudioClip>;
    using Clips = std::vector<Clip>;

    static constexpr const char* Idle = "Idle";
    static constexpr const char* Bored = "Ennui";
    static constexpr const char* Drag = "Drag";
    static constexpr const char* Drop = "Drop";
    static constexpr const char* Talk = "Parle Court";
    static constexpr const char* Cheer = "Bravo Simple";
    static constexpr const char* Cheer2 = "Bravo Simple 2";
    static constexpr const char* Laugh = "Rire";
    static constexpr const char* Hello = "Coucou";
    static constexpr const char* Yummy = "Miam";
    static constexpr const char* Yuck = "Beurk";
    static constexpr const char* DraggedParameter = "dragged";
    static constexpr float VoiceDelay = 0.2f;

    Ref<AudioSource> audioSource;
    std::shared_ptr<const CheerSoundsCollection> cheerSoundsCollection;
    Clips laughSounds;
    Clip miamSound;
    bool boredAfterDelay = true;
    float boredDuration = 8;
    float boredProgress = 0;
    std::deque<std::string> queue;
    bool playing = false;
    Ref<Animator> animator;
    bool IsFloating = false;
    // Where the activity's praise and disappointed lines come from (its sound manager); none: silent.
    std::function<Clip()> goodMessages;
    std::function<Clip()> badMessages;

    void PlayAnimation(std::string_view state);
    void PlayAnimationInstantly(std::string_view state);
    void PlayAnimationWithSound(std::string_view state, Clip clip, float delay);
    // One clip of the list at random.
    void PlayAnimationWithSound(std::string_view state, const Clips& clips, float delay);
    // One line of the list at random, said with the talking animation.
    void SayWithAnimation(const Clips& lines);
    void InterruptAnimationQueue();
    void PlayCheerAnimation();
    void PlayRandomCheerAnimation();
    void PlayWinAnimation();
    void PlayLoseAnimation();
    void StartFloating();
    void StopFloating();
    void Tickle();
    // Puts the clip on the audio source and plays it after `delay` seconds (scaled time).
    void PlaySound(Clip clip, float delay);

protected:
    void Update() override;

private:
    void NextInQueue();
    bool InIdle() const;
    static Clip Pick(const Clips& clips);

    // Counts the plays the queue started: an exit report of a play the queue has since left behind
    // (interrupted, or replaced) starts nothing.
    std::uint64_t _play = 0;
};

} // namespace Quillane
