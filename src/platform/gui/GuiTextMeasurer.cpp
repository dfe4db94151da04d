/*
 * Turns the renderer's pixel measurements into canvas units: each method builds a style at the
 * canvas scale, measures with it and divides by that same scale. The constructor replaces a scale
 * of zero or less by 1, which keeps the division valid.
 */
#include "platform/gui/GuiTextMeasurer.h"

#include "platform/gui/GuiText.h"

#include <SDL_ttf.h>

namespace Quillane {

float GuiTextMeasurer::Width(std::string_view text, const TextFace& face) {
    TextStyle style = GuiText::StyleFor(face, _scale, Color::White);
    // SDL_ttf leaves trailing spaces out of a text's width: they are added from the space's advance.
    size_t kept = text.find_last_not_of(' ');
    // "ab" and two spaces give kept 1 and trailing 2; empty text or spaces alone skip Measure.
    size_t trailing = kept == std::string_view::npos ? text.size() : text.size() - kept - 1;
    float width =
        trailing == text.size() ? 0 : _renderer.Measure(text.substr(0, text.size() - trailing), style).x;
    if (trailing > 0) {
        int advance = 0;
        if (TTF_Font* font = _renderer.fonts().Get(style.font, style.pixelSize, style.bold))
            TTF_GlyphMetrics32(font, U' ', nullptr, nullptr, nullptr, nullptr, &advance);
        width += float(advance) * float(trailing);
    }
    return width / _scale;
}

float GuiTextMeasurer::LineHeight(const TextFace& face) {
    return float(_renderer.Metrics(GuiText::StyleFor(face, _scale, Color::White)).lineSkip) / _scale;
}

float GuiTextMeasurer::Ascent(const TextFace& face) {
    return float(_renderer.Metrics(GuiText::StyleFor(face, _scale, Color::White)).ascent) / _scale;
}

} // namespace Quillane
