#pragma once

#include "platform/gui/Graphic.h"
#include "platform/gui/ILayoutElement.h"
#include "platform/render/Sprite.h"

namespace Quillane {

// A sprite (or a plain rectangle without one) tinted by its colour, one sprite pixel a canvas unit.
// Sliced keeps the sprite's border unstretched; Filled shows the fillAmount part, cut across, up or
// around the centre.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    using FillOrigin = int;

    const Sprite& sprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    // The whole texture as the sprite.
    void SetSprite(Texture texture) { _sprite = Sprite::Create(std::move(texture)); }
    Type type() const { return _type; }
    void SetType(Type type) { _type = type; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    FillOrigin fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    // Sizes the rectangle to the picture's pixels.
    void SetNativeSize();
    // Where the picture goes in local units: the rectangle, or the part of it keeping the picture's
    // proportions (placed by the pivot) with preserveAspect.
    Rect DrawRect() const;

    void Draw(GuiPainter& painter) override;
    float preferredSize(int axis) override;

private:
    void DrawSliced(GuiPainter& painter, const Rect& area);
    void DrawFilled(GuiPainter& painter, const Rect& area);

    Sprite _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    FillOrigin _fillOrigin = 0;
    float _fillAmount = 1;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

} // namespace Quillane
