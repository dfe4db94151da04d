#include "platform/gui/GuiText.h"

#include "platform/render/RenderSystem.h"

#include <cmath>
#include <memory>

namespace Quillane {

namespace {

TextRenderer* used = nullptr;

TextRenderer& Own() {
    static FontLibrary fonts;
    static TextRenderer renderer(fonts);
    return renderer;
}

} // namespace

TextRenderer& GuiText::Renderer() {
    return used ? *used : Own();
}

void GuiText::Use(TextRenderer* renderer) {
    used = renderer;
}

TextStyle GuiText::StyleFor(const TextFace& face, float scale, Color color) {
    TextStyle style;
    style.font = face.font.empty() ? std::string(FontLibrary::DefaultFamily) : face.font;
    style.pixelSize = std::max(1, int(std::lround(face.size * scale)));
    style.bold = face.bold;
    style.color = color;
    return style;
}

} // namespace Quillane
