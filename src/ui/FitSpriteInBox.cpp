/*
 * Works out the sprite's natural size in world units and sets the object's local scale from it and
 * boxSize. Fit is called every frame but returns early until the box, the aspect flag or the
 * sprite changes.
 */
#include "ui/FitSpriteInBox.h"

#include "platform/render/SpriteRenderer.h"

#include <algorithm>

namespace Quillane {

Vector3 FitSpriteInBox::FitScale(Vector2 natural, Vector2 box, bool preserveAspect) {
    // A degenerate picture would divide by zero: it keeps a unit scale.
    if (natural.x <= 0.0f || natural.y <= 0.0f) return Vector3::one;
    // Each axis fills on its own: a 2 by 1 picture in a 4 by 4 box is scaled by 2 and 4.
    if (!preserveAspect) return {box.x / natural.x, box.y / natural.y, 1.0f};
    const float scale = box.x - natural.x < box.y - natural.y ? box.x / natural.x : box.y / natural.y;
    return {scale, scale, scale};
}

void FitSpriteInBox::Awake() {
    _spriteRenderer = GetComponent<SpriteRenderer>();
}

// Awake must have found the renderer by now, otherwise the sprite is not kept.
void FitSpriteInBox::SetSprite(Sprite sprite) {
    if (_spriteRenderer) _spriteRenderer->SetSprite(std::move(sprite));
    Fit();
}

void FitSpriteInBox::Fit() {
    if (!_spriteRenderer || !_spriteRenderer->sprite()) return;
    const Sprite& sprite = _spriteRenderer->sprite();
    // _fitted forces the first fit even if the settings happen to equal the remembered defaults.
    if (_fitted && _lastBoxSize == boxSize && _lastPreserveAspect == preserveAspect && _lastSprite == sprite)
        return;
    // The lower bound avoids a division by zero; 200 pixels at 100 per unit make 2 units.
    const float pixelsPerUnit = std::max(sprite.pixelsPerUnit, 0.001f);
    const Vector2 natural{sprite.rect.width / pixelsPerUnit, sprite.rect.height / pixelsPerUnit};
    transform().SetLocalScale(FitScale(natural, boxSize, preserveAspect));
    _lastBoxSize = boxSize;
    _lastPreserveAspect = preserveAspect;
    _lastSprite = sprite;
    _fitted = true;
}

} // namespace Quillane
