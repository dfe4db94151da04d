/*
 * Lays out a label's text for its rectangle, draws the resulting pieces and answers questions
 * about them (links, caret places, preferred size). Drawing, hit tests and measuring all go
 * through Build, which returns a cached layout when none of its inputs changed. Setters therefore
 * need not invalidate anything: a new text or setting simply fails to match. Layout coordinates
 * run down from the rectangle's top left corner, while local ones run up, so Draw and LinkAt flip
 * y.
 */
#include "platform/gui/Text.h"

#include "platform/gui/Canvas.h"
#include "platform/gui/GuiPainter.h"
#include "platform/gui/GuiText.h"
#include "platform/gui/GuiTextMeasurer.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Utf8.h"

#include <cmath>

namespace Quillane {

namespace {
// Preferred width, preferred height and the drawn layout each ask Build for different inputs, so
// one label can need three entries at once.
constexpr size_t CacheSize = 4;
} // namespace

Text::Text() {
    _settings.fontSize = 14;
    SetColor(_settings.color);
}

void Text::SetBestFit(bool enabled, float minSize, float maxSize) {
    _bestFit = enabled;
    _bestFitMin = std::min(minSize, maxSize);
    _bestFitMax = std::max(minSize, maxSize);
}

// Falls back to 1 without a canvas or with a scale of zero or less, since Draw divides by it.
float Text::Scale() const {
    auto* c = canvas();
    float scale = c ? c->scaleFactor() : 1;
    return scale > 0 ? scale : 1;
}

TextLayout Text::BuildAt(TextLayoutSettings settings, float size, float scale) const {
    settings.fontSize = size;
    GuiTextMeasurer measurer(GuiText::Renderer(), scale);
    return TextLayout::Build(_text, settings, measurer);
}

// The reference points into _cache, so it holds only until the next Build call, which may erase or
// move entries.
const Text::Built& Text::Build(float width, float height, bool wrap, bool bestFit) {
    TextLayoutSettings settings = _settings;
    settings.color = color();
    settings.width = width;
    settings.height = height;
    settings.wordWrap = wrap;
    float scale = Scale();
    for (auto& cached : _cache)
        if (cached.text == _text && cached.settings == settings && cached.bestFit == bestFit &&
            cached.bestFitMin == _bestFitMin && cached.bestFitMax == _bestFitMax && cached.scale == scale)
            return cached.built;
    Built built{BuildAt(settings, settings.fontSize, scale), settings.fontSize};
    if (bestFit) {
        // The largest whole size in the range at which the text fits the box.
        auto fits = [&](const TextLayout& layout) {
            return layout.contentHeight() <= height + 0.01f && layout.contentWidth() <= width + 0.01f;
        };
        // Binary search over whole sizes. For 10 to 40 it tries 25 first; if that fits, 33 is
        // next, otherwise 17. Rounding mid up matters: with low 10 and high 11, rounding down
        // would try 10 again and never end. The lowest size is built without a test, so it is used
        // even when the text overflows.
        int low = int(std::ceil(_bestFitMin)), high = int(std::floor(_bestFitMax));
        built = {BuildAt(settings, float(low), scale), float(low)};
        while (low < high) {
            int mid = (low + high + 1) / 2;
            TextLayout candidate = BuildAt(settings, float(mid), scale);
            if (fits(candidate)) {
                low = mid;
                built = {std::move(candidate), float(mid)};
            } else {
                high = mid - 1;
            }
        }
    }
    // Drops the entry added first, however recently it was used.
    if (_cache.size() >= CacheSize) _cache.erase(_cache.begin());
    _cache.push_back({_text, settings, bestFit, _bestFitMin, _bestFitMax, scale, std::move(built)});
    return _cache.back().built;
}

const TextLayout& Text::Layout() {
    Rect r = rectTransform().rect();
    return Build(r.width, r.height, _settings.wordWrap, _bestFit).layout;
}

float Text::fontSizeUsed() {
    Rect r = rectTransform().rect();
    return Build(r.width, r.height, _settings.wordWrap, _bestFit).size;
}

float Text::preferredSize(int axis) {
    // Zero width and no wrapping give the natural width. The height below depends on the
    // rectangle's present width, so the width has to be settled first. Both ignore best fit and
    // use the set font size.
    if (axis == 0) return Build(0, 0, false, false).layout.contentWidth();
    return Build(rectTransform().rect().width, 0, _settings.wordWrap, false).layout.contentHeight();
}

void Text::Draw(GuiPainter& painter) {
    if (_text.empty()) return;
    Rect r = rectTransform().rect();
    float scale = Scale();
    auto& renderer = GuiText::Renderer();
    for (auto& piece : Layout().pieces()) {
        // Rendered opaque, with the piece's alpha applied once in the tint below.
        Color opaque = piece.color;
        opaque.a = 1;
        Texture texture = renderer.Render(piece.text, GuiText::StyleFor(piece.face, scale, opaque));
        if (!texture) continue;
        // Textures are in screen pixels: one 60 wide at scale 2 covers 30 local units.
        float w = float(texture.width()) / scale, h = float(texture.height()) / scale;
        float top = r.yMax() - piece.y;
        painter.DrawRect(rectTransform(), {r.xMin() + piece.x, top - h, w, h}, &texture, {0, 0, 1, 1},
                         tint() * Color{1, 1, 1, piece.color.a});
    }
}

std::string Text::LinkAt(Vector2 worldPoint) {
    Vector2 local = rectTransform().WorldToLocal(worldPoint);
    Rect r = rectTransform().rect();
    return Layout().LinkAt({local.x - r.xMin(), r.yMax() - local.y});
}

void Text::OnPointerClick(PointerEventData& eventData) {
    std::string link = LinkAt(eventData.position);
    if (!link.empty()) linkClicked.Invoke(link);
}

// Walks the pieces, counting characters rather than bytes. With pieces "ab" and "cd", index 3
// passes the first (2 characters) and measures "c" in the second; index 2 stays at the end of the
// first. An index past the end gives the last piece's right edge, and without pieces the alignment
// decides.
float Text::CaretX(size_t characterIndex) {
    Rect r = rectTransform().rect();
    auto& layout = Layout();
    if (layout.pieces().empty()) return r.xMin() + r.width * AnchorColumn(_settings.alignment);
    GuiTextMeasurer measurer(GuiText::Renderer(), Scale());
    size_t seen = 0;
    for (auto& piece : layout.pieces()) {
        size_t length = Utf8::Length(piece.text);
        if (characterIndex <= seen + length) {
            std::string prefix = piece.text.substr(0, Utf8::Offset(piece.text, characterIndex - seen));
            return r.xMin() + piece.x + measurer.Width(prefix, piece.face);
        }
        seen += length;
    }
    auto& last = layout.pieces().back();
    return r.xMin() + last.x + last.width;
}

} // namespace Quillane
