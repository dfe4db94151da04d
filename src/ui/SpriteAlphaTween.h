#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <functional>
#include <optional>

namespace Quillane {

class SpriteRenderer;

// Fades a sprite's opacity linearly; its colour keeps the red, green and blue it had at wake-up.
class SpriteAlphaTween : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;  // defaults to the one on its own object
    std::function<void()> OnNextFadeEnd; // runs once when the next fade ends

    static constexpr float DefaultDuration = 0.5f;

    // A duration of 0 or less sets `to` at once and runs no end action. Without `from`, the current opacity.
    void Fade(std::optional<float> from, float to, float duration);
    void FadeIn(float duration = DefaultDuration) { Fade(std::nullopt, 1.0f, duration); }
    void FadeOut(float duration = DefaultDuration) { Fade(std::nullopt, 0.0f, duration); }
    void SetAlpha(float alpha) { Fade(std::nullopt, alpha, 0.0f); }
    void StopTween() { _tween = -1.0f; }
    bool isFading() const { return _tween >= 0.0f; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override { OnNextFadeEnd = nullptr; }

private:
    void Apply(float alpha);

    float _tween = -1.0f; // progress; -1 when idle
    float _speed = 0.0f;
    float _from = 0.0f;
    float _to = 0.0f;
    Color _color;
};

} // namespace Quillane
