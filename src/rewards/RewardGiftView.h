#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"

#include <memory>

namespace Quillane {

class Animator;
class AudioClip;
class AudioSource;
class ConfettiParticles;
class DownIcon;
class GiftAnimationEvents;
class Image;
class SquashBump;

// The gift box of a costume piece won: it pops in, shakes and opens ("Open", whose events throw the
// confetti, sound the bump, the charge and the opening, and send it down), then glides to the piece's
// small icon, which takes its place.
class RewardGiftView : public Component {
public:
    static constexpr float AppearDelay = 0.6f; // before the box pops in
    static constexpr float OpenDelay = 0.8f;   // between the pop and the opening
    static constexpr float ToCenterSpeed = 2.0f;
    static constexpr float ToDownSpeed = 4.5f;

    Ref<GiftAnimationEvents> animationEvents;
    Ref<Animator> activeGiftAnimator;
    Ref<SquashBump> activeGiftBump;
    Ref<Image> animObjectSpriteRenderer; // the piece inside the box
    Ref<DownIcon> downIcon;
    Ref<ConfettiParticles> confetti;
    Ref<AudioSource> audio;
    std::shared_ptr<const AudioClip> bumpSound, chargeSound, openSound;
    Vector3 origin; // where the view rests, the box pops in and opens
    float tween = -1;
    bool tweenToCenter = false;
    bool tweenToDownPosition = false;
    bool forcesGiftDisplay = false;

    // The box closed at the view's origin, hidden; the piece's icon back at its rest, hidden.
    void Reset();
    // The piece's picture, in the box and on the icon.
    void SetPiece(const Texture& picture);
    void StartOpening();
    void StopAllAnimations();

    // The "Open" animation's events.
    void MoveDown();
    void PlayConfetti();
    void PlayBumpSound();
    void PlayChargeSound();
    void PlayOpenSound();

protected:
    void OnEnable() override { Reset(); }
    void Update() override;

private:
    Task Opening();
    void PlayClip(const std::shared_ptr<const AudioClip>& clip);
};

} // namespace Quillane
