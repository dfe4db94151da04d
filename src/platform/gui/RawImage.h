#pragma once

#include "platform/gui/Graphic.h"
#include "platform/render/Texture.h"

namespace Quillane {

// A texture shown whole over the rectangle, or the part uvRect names (0..1, y down from the top
// of the image, as textures store it): a render target, a video frame, a page.
class RawImage : public Graphic {
public:
    const Texture& texture() const { return _texture; }
    void SetTexture(Texture texture) { _texture = std::move(texture); }
    Rect uvRect() const { return _uvRect; }
    void SetUvRect(Rect uv) { _uvRect = uv; }

    void Draw(GuiPainter& painter) override;

private:
    Texture _texture;
    Rect _uvRect{0, 0, 1, 1};
};

} // namespace Quillane
