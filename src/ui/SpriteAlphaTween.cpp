/*
 * Moves a sprite's opacity from one value to another by a progress running from 0 to 1. A fade
 * sets the ends and the speed, updates apply the blend, and a negative progress means idle.
 */
#include "ui/SpriteAlphaTween.h"

#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

namespace Quillane {

void SpriteAlphaTween::Awake() {
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
    if (spriteRenderer) _color = spriteRenderer->color();
}

void SpriteAlphaTween::Apply(float alpha) {
    if (spriteRenderer) spriteRenderer->SetColor({_color.r, _color.g, _color.b, alpha});
}

void SpriteAlphaTween::Fade(std::optional<float> from, float to, float duration) {
    // Starting from the opacity now shown lets a new fade take over a running one without a jump.
    _from = from.value_or(spriteRenderer ? spriteRenderer->color().a : _color.a);
    _to = to;
    if (duration <= 0.0f) {
        _tween = -1.0f;
        Apply(to);
        return;
    }
    _speed = 1.0f / duration;
    _tween = 0.0f;
    Apply(_from);
}

void SpriteAlphaTween::Update() {
    if (_tween < 0.0f) return;
    // Capped at 1 so the last blend lands on the target; a 0.5 s fade has speed 2 and gains 0.2 in
    // 0.1 s.
    _tween = std::min(1.0f, _tween + Time::deltaTime() * _speed);
    Apply(Mathf::Lerp(_from, _to, _tween));
    if (_tween >= 1.0f) {
        _tween = -1.0f;
        // Cleared before it runs, so the action may start the next fade with a new action.
        auto ended = std::move(OnNextFadeEnd);
        OnNextFadeEnd = nullptr;
        if (ended) ended();
    }
}

} // namespace Quillane
