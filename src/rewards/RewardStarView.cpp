/*
 * Switches one star between its lit and unlit look, with effects when the change is to be seen;
 * the pitch is static, so the stars share it and ResetPitch must start each new row.
 */
#include "rewards/RewardStarView.h"

#include "games/framework/SquashBump.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/gui/Image.h"
#include "rewards/RewardParticles.h"

namespace Quillane {

void RewardStarView::SetOn(bool on, bool instant) {
    // Repeating the current state does nothing, so the pitch does not climb for stars already lit.
    if (on == isOn) return;
    isOn = on;
    const float scale = on ? activeStarSize : 0.8f;
    transform().SetLocalScale({scale, scale, scale});
    if (Image* image = spriteRenderer.get()) image->SetSprite(on ? sprites.onSprite : sprites.offSprite);
    if (instant) return;
    if (SquashBump* bump = squashBump.get()) bump->Bump();
    // Raised before playing, so the first star after a reset sounds at 1.0. Instant changes return
    // earlier and leave the pitch alone.
    s_pitch += PitchStep;
    if (AudioSource* source = audio.get(); source && sound) {
        source->SetPitch(s_pitch);
        source->PlayOneShot(sound);
    }
    if (RewardParticles* sparkles = particles.get(); sparkles && on) sparkles->Emit(Sparkles);
}

} // namespace Quillane
