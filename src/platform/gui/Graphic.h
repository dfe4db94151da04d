#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Quillane {

class Canvas;
class GuiPainter;
class RectTransform;

// Something a canvas draws in its object's rectangle. raycastTarget makes it catch the pointer.
// The colour a Selectable fades to (its transition) multiplies the colour without replacing it.
class Graphic : public Component {
public:
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    RectTransform& rectTransform() const;
    // The nearest canvas above (or on) this object, null outside a canvas.
    Canvas* canvas() const;

    // Fades the multiplying tint to target over duration seconds (unscaled; 0 applies at once).
    void CrossFadeColor(Color target, float duration, bool useAlpha = true);
    void CrossFadeAlpha(float alpha, float duration);
    Color tint() const { return _tint; }

    // Whether a world point (screen pixels, y up) falls on it; the rectangle by default.
    virtual bool Raycast(Vector2 worldPoint);
    virtual void Draw(GuiPainter& painter) = 0;

    // Its colour with the tint.
    Color drawColor() const { return _color * _tint; }

protected:
    void Awake() override;
    void Update() override;

private:
    void StartFade(Color target, float duration);

    Color _color = Color::White;
    bool _raycastTarget = true;
    Color _tint = Color::White;
    Color _fadeFrom = Color::White;
    Color _fadeTo = Color::White;
    float _fadeDuration = 0;
    float _fadeElapsed = 0;
};

} // namespace Quillane
