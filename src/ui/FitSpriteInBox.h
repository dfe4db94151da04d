#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace Quillane {

class SpriteRenderer;

// Scales its object so its sprite fills a box of world units, keeping the sprite's proportions or not.
class FitSpriteInBox : public Component {
public:
    Vector2 boxSize{1, 1};
    bool preserveAspect = true;

    // Sets the picture and fits it at once.
    void SetSprite(Sprite sprite);
    // The scale that fits a picture of natural size `natural` into `box`.
    static Vector3 FitScale(Vector2 natural, Vector2 box, bool preserveAspect);

protected:
    void Awake() override;
    void Start() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();

    Ref<SpriteRenderer> _spriteRenderer;
    Vector2 _lastBoxSize;
    bool _lastPreserveAspect = false;
    Sprite _lastSprite;
    bool _fitted = false;
};

} // namespace Quillane
