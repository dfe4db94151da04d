/*
 * Rotates its object through two full swings that fade out linearly over the duration, then resets
 * the rotation to exactly 0; calling Play midway restarts the wobble.
 */
#include "games/dictation/PodShake.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <cmath>

namespace Quillane {

void PodShake::Play() {
    _playing = true;
    _elapsed = 0;
}

void PodShake::Update() {
    if (!_playing) return;
    _elapsed += Time::deltaTime();
    const float t = duration > 0 ? _elapsed / duration : 1.0f;
    if (t >= 1) {
        _playing = false;
        transform().SetLocalRotation(0);
        return;
    }
    transform().SetLocalRotation(angle * std::sin(t * 4 * 3.14159265f) * (1 - t));
}

} // namespace Quillane
