#pragma once

#include "platform/gui/TextLayout.h"
#include "platform/render/TextRenderer.h"

namespace Quillane {

// Measures canvas units with fonts at the pixel size a canvas scale draws them.
class GuiTextMeasurer : public ITextMeasurer {
public:
    GuiTextMeasurer(TextRenderer& renderer, float scale)
        : _renderer(renderer), _scale(scale > 0 ? scale : 1) {}
    float Width(std::string_view text, const TextFace& face) override;
    float LineHeight(const TextFace& face) override;
    float Ascent(const TextFace& face) override;

private:
    TextRenderer& _renderer;
    float _scale;
};

} // namespace Quillane
