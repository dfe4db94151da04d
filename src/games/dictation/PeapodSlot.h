#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Quillane {

class Pea;
class SpriteRenderer;

// One place of the pod: a circle marks it while it waits for its pea.
class PeapodSlot : public Component {
public:
    static constexpr float ColorTweenSpeed = 8; // the colour change takes an eighth of a second

    Ref<Pea> pea;
    Ref<SpriteRenderer> background;
    Ref<SpriteRenderer> circle;
    Ref<Transform> peaAnchor;

    void SetRealSlot(bool real);
    void SetCircleColor(Color color);
    void TweenCircleColor(Color target);
    bool tweening() const { return _tweening; }
    Color targetColor() const { return _targetColor; }

protected:
    void Update() override;

private:
    bool _tweening = false;
    float _tween = 0;
    Color _startColor;
    Color _targetColor;
};

} // namespace Quillane
