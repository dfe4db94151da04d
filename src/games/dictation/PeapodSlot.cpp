/*
 * Shows and colours the circle of one slot, either at once or by a tween that Update carries
 * forward each frame.
 */
#include "games/dictation/PeapodSlot.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

namespace Quillane {

void PeapodSlot::SetRealSlot(bool real) {
    if (SpriteRenderer* c = circle.get()) c->gameObject().SetActive(real);
}

void PeapodSlot::SetCircleColor(Color color) {
    // A tween left running would overwrite this colour at the next Update.
    _tweening = false;
    _targetColor = color;
    if (SpriteRenderer* c = circle.get()) c->SetColor(color);
}

void PeapodSlot::TweenCircleColor(Color target) {
    SpriteRenderer* c = circle.get();
    // Starting from the colour now on screen lets a new tween take over from an unfinished one
    // without a jump.
    _startColor = c ? c->color() : target;
    _targetColor = target;
    _tween = 0;
    _tweening = true;
}

void PeapodSlot::Update() {
    if (!_tweening) return;
    // A frame of 0.02 s adds 0.16, so the seventh reaches 1; the cap makes the last blend land
    // exactly on the target.
    _tween = std::min(1.0f, _tween + Time::deltaTime() * ColorTweenSpeed);
    if (SpriteRenderer* c = circle.get()) c->SetColor(Color::Lerp(_startColor, _targetColor, _tween));
    if (_tween >= 1) _tweening = false;
}

} // namespace Quillane
