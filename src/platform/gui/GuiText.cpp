/*
 * Chooses the GUI's text renderer and builds text styles for it.
 */
#include "platform/gui/GuiText.h"

#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

namespace Quillane {

TextRenderer& GuiText::Renderer() {
    if (auto* system = RenderSystem::TryCurrent()) return system->text();
    // Created on the first call without a render system, then reused.
    static FontLibrary fonts;
    static TextRenderer own(fonts);
    return own;
}

TextStyle GuiText::StyleFor(const TextFace& face, float scale, Color color) {
    TextStyle style;
    style.font = face.font.empty() ? std::string(FontLibrary::DefaultFamily) : face.font;
    // Whole pixels, at least 1: size 14 at scale 1.25 is 17.5, which rounds to 18.
    style.pixelSize = std::max(1, int(std::lround(face.size * scale)));
    style.bold = face.bold;
    style.color = color;
    return style;
}

} // namespace Quillane
