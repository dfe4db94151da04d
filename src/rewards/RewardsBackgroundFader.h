#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <optional>

namespace Quillane {

class Image;

// The overlay's backdrop, faded in over the finished activity and out over the hub: its opacity moves
// linearly from where it is (or a given start) to a target.
class RewardsBackgroundFader : public Component {
public:
    Ref<Image> background;
    float fadeInDuration = 0.75f;
    float fadeOutDuration = 1.0f;

    // A duration of 0 or less sets `to` at once.
    void Fade(std::optional<float> from, float to, float duration);
    void FadeIn() { Fade(std::nullopt, 1.0f, fadeInDuration); }
    void FadeOut() { Fade(std::nullopt, 0.0f, fadeOutDuration); }
    void SetAlpha(float alpha) { Fade(std::nullopt, alpha, 0.0f); }
    void Stop() { _fading = false; }
    bool isFading() const { return _fading; }
    float alpha() const;

protected:
    void Update() override;

private:
    void Apply(float alpha);

    bool _fading = false;
    float _from = 0;
    float _to = 0;
    float _duration = 0;
    float _elapsed = 0;
};

} // namespace Quillane
