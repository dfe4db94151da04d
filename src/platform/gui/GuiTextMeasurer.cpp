#include "platform/gui/GuiTextMeasurer.h"

#include "platform/gui/GuiText.h"

namespace Quillane {

float GuiTextMeasurer::Width(std::string_view text, const TextFace& face) {
    return _renderer.Measure(text, GuiText::StyleFor(face, _scale, Color::White)).x / _scale;
}

float GuiTextMeasurer::LineHeight(const TextFace& face) {
    return float(_renderer.Metrics(GuiText::StyleFor(face, _scale, Color::White)).lineSkip) / _scale;
}

float GuiTextMeasurer::Ascent(const TextFace& face) {
    return float(_renderer.Metrics(GuiText::StyleFor(face, _scale, Color::White)).ascent) / _scale;
}

} // namespace Quillane
