#pragma once

#include "platform/gui/TextLayout.h"
#include "platform/render/TextRenderer.h"

namespace Quillane {

// The fonts GUI labels draw and measure with: the one given with Use, else the render system's,
// else one of the GUI's own over the system fonts, made on first use.
class GuiText {
public:
    static TextRenderer& Renderer();
    // The application's renderer (null returns to the GUI's own); it must outlive its use here.
    static void Use(TextRenderer* renderer);
    static TextStyle StyleFor(const TextFace& face, float scale, Color color);
};

} // namespace Quillane
