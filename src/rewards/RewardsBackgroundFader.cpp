/*
 * Fades the backdrop by having Fade record a start, a target and a duration, which Update then
 * turns into an opacity each frame until the target is reached.
 */
#include "rewards/RewardsBackgroundFader.h"

#include "platform/core/Time.h"
#include "platform/gui/Image.h"

#include <algorithm>

namespace Quillane {

float RewardsBackgroundFader::alpha() const {
    const Image* image = background.get();
    return image ? image->color().a : 0.0f;
}

void RewardsBackgroundFader::Apply(float value) {
    if (Image* image = background.get()) {
        Color color = image->color();
        color.a = value;
        image->SetColor(color);
        // Shown, it keeps the taps from the screen under it; faded out, it lets them through.
        image->SetRaycastTarget(value > 0.01f);
    }
}

void RewardsBackgroundFader::Fade(std::optional<float> from, float to, float duration) {
    // Without a given start, a fade interrupted at 0.4 carries on from 0.4 without a jump, though
    // it still takes its full duration.
    _from = from.value_or(alpha());
    _to = to;
    _duration = duration;
    _elapsed = 0;
    // Also keeps Update from dividing by a zero duration.
    _fading = duration > 0;
    Apply(_fading ? _from : to);
}

void RewardsBackgroundFader::Update() {
    if (!_fading) return;
    _elapsed += Time::deltaTime();
    const float t = std::min(1.0f, _elapsed / _duration);
    Apply(_from + (_to - _from) * t);
    if (t >= 1.0f) _fading = false;
}

} // namespace Quillane
