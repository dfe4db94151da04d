#pragma once

#include "platform/gui/TextLayout.h"
#include "platform/render/TextRenderer.h"

namespace Quillane {

// The fonts GUI labels draw and measure with: the render system's, else (no render system, as in
// logic tests) one of the GUI's own over the system fonts, made on first use.
class GuiText {
public:
    static TextRenderer& Renderer();
    static TextStyle StyleFor(const TextFace& face, float scale, Color color);
};

} // namespace Quillane
