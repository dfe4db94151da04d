/*
 * Lays out UTF-8 text as lines of single-font pieces and paints them into one texture. Arrange
 * does all the measuring, and Metrics, Measure and Render all rely on it, so a measured size
 * matches what is painted. Render looks in the cache first and on a miss passes the layout to
 * Draw. The cache is a list in order of use plus a map of iterators into it, and the two must
 * change together.
 */
#include "platform/render/TextRenderer.h"

#include <SDL2/SDL_ttf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/render/Pixels.h"
#include "platform/render/TextRuns.h"

namespace Quillane {

// A stretch of one line drawn with one font. x, width and ascent are in final pixels, with scale
// already applied; the font pointer is borrowed from the font library.
struct TextRenderer::Piece {
    std::string text;
    TTF_Font* font = nullptr;
    bool emoji = false;
    float scale = 1;
    float x = 0;
    float width = 0;
    int ascent = 0;
};

// ascent and descent are the largest among the pieces and never below those of the chosen font;
// baseline is measured from the top of the whole text.
struct TextRenderer::Line {
    std::vector<Piece> pieces;
    float width = 0;
    int ascent = 0;
    int descent = 0;
    int baseline = 0;
};

// Stays invalid, with no lines and zero size, when the chosen font cannot be had.
struct TextRenderer::Layout {
    bool valid = false;
    std::vector<Line> lines;
    int width = 0;
    int height = 0;
    FontMetrics metrics;
};

namespace {

SDL_Color ToSdl(const Color& c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return SDL_Color{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// The colour enters as bytes, so colours that differ by less than a byte step can share an entry.
// The separators keep the end of the text from running into the font name.
std::string CacheKey(std::string_view text, const TextStyle& s) {
    const SDL_Color c = ToSdl(s.color);
    std::string key(text);
    key += '\x1f';
    key += s.font;
    key += '\x1f';
    key += std::to_string(s.pixelSize);
    key += {static_cast<char>(s.bold), static_cast<char>(s.align), static_cast<char>(c.r),
            static_cast<char>(c.g),    static_cast<char>(c.b),     static_cast<char>(c.a)};
    return key;
}

} // namespace

// A capacity of at least 1 means the newest result survives the trimming in Render.
TextRenderer::TextRenderer(FontLibrary& fonts, std::size_t cacheCapacity)
    : _fonts(fonts), _capacity(std::max<std::size_t>(1, cacheCapacity)) {
}

// Empty text is enough, because the metrics come from the chosen font and not from any glyph.
FontMetrics TextRenderer::Metrics(const TextStyle& style) {
    return Arrange("", style).metrics;
}

TextRenderer::Layout TextRenderer::Arrange(std::string_view utf8, const TextStyle& style) {
    Layout layout;
    const int pixelSize = std::clamp(style.pixelSize, 1, FontLibrary::MaxPixelSize);
    TTF_Font* textFont = _fonts.Get(style.font, pixelSize, style.bold);
    if (textFont == nullptr) return layout;
    layout.valid = true;
    // SDL_ttf gives the descent as a negative number below the baseline; it is stored here as a
    // positive height.
    layout.metrics = {TTF_FontAscent(textFont), -TTF_FontDescent(textFont), TTF_FontLineSkip(textFont)};
    // Letters the chosen font lacks (Écolier has no Œ) come from Andika, emoji from the emoji font.
    std::vector<TTF_Font*> chain{textFont};
    if (TTF_Font* fallback = _fonts.Get(FontLibrary::DefaultFamily, pixelSize, style.bold);
        fallback != nullptr && fallback != textFont)
        chain.push_back(fallback);
    // Stays -1 without an emoji font, which no run's font index can equal.
    int emojiIndex = -1;
    if (TTF_Font* emojiFont = _fonts.Emoji()) {
        emojiIndex = static_cast<int>(chain.size());
        chain.push_back(emojiFont);
    }
    // The emoji font has one fixed strike, so its sizes are multiplied by this: text at half the
    // strike's em gives 0.5.
    const float emojiScale = static_cast<float>(pixelSize) / FontLibrary::EmojiStrikeEm;
    const auto hasGlyph = [&chain](int font, char32_t c) {
        return TTF_GlyphIsProvided32(chain[font], c) != 0;
    };

    std::size_t start = 0;
    while (true) {
        // Without a further '\n' the end is the text's size. The loop therefore runs once for
        // empty text, giving one line of height, and a trailing '\n' adds an empty last line.
        const std::size_t end = std::min(utf8.find('\n', start), utf8.size());
        std::string_view lineText = utf8.substr(start, end - start);
        if (!lineText.empty() && lineText.back() == '\r') lineText.remove_suffix(1);
        Line line{{}, 0, layout.metrics.ascent, layout.metrics.descent, 0};
        for (TextRun& run : TextRuns::Split(lineText, static_cast<int>(chain.size()), emojiIndex, hasGlyph)) {
            Piece piece;
            piece.emoji = run.font == emojiIndex;
            piece.font = chain[run.font];
            piece.scale = piece.emoji ? emojiScale : 1;
            int w = 0, h = 0;
            TTF_SizeUTF8(piece.font, run.text.c_str(), &w, &h);
            piece.x = line.width;
            piece.width = w * piece.scale;
            piece.ascent = static_cast<int>(std::lround(TTF_FontAscent(piece.font) * piece.scale));
            line.ascent = std::max(line.ascent, piece.ascent);
            line.descent = std::max(
                line.descent, static_cast<int>(std::lround(-TTF_FontDescent(piece.font) * piece.scale)));
            line.width += piece.width;
            piece.text = std::move(run.text);
            line.pieces.push_back(std::move(piece));
        }
        // Lines are normally lineSkip apart, but taller pieces push them further: with lineSkip
        // 20, a previous descent of 5 and an ascent of 16, the step is 21.
        line.baseline = layout.lines.empty() ? line.ascent
                                             : layout.lines.back().baseline +
                                                   std::max(layout.metrics.lineSkip,
                                                            layout.lines.back().descent + line.ascent);
        // Scaled emoji give fractional widths, so rounding up keeps the last column of pixels.
        layout.width = std::max(layout.width, static_cast<int>(std::ceil(line.width)));
        layout.height = line.baseline + line.descent;
        layout.lines.push_back(std::move(line));
        if (end == utf8.size()) break;
        start = end + 1;
    }
    return layout;
}

Vector2 TextRenderer::Measure(std::string_view utf8, const TextStyle& style) {
    const Layout layout = Arrange(utf8, style);
    return {static_cast<float>(layout.width), static_cast<float>(layout.height)};
}

Texture TextRenderer::Render(std::string_view utf8, const TextStyle& style) {
    const std::string key = CacheKey(utf8, style);
    if (auto it = _cache.find(key); it != _cache.end()) {
        // Moving the node within the list leaves its iterator valid, so the map needs no update.
        _order.splice(_order.begin(), _order, it->second);
        return it->second->second;
    }
    Texture texture = Draw(Arrange(utf8, style), style);
    _order.emplace_front(key, texture);
    _cache[key] = _order.begin();
    if (_order.size() > _capacity) {
        // The map entry goes first, since its key is read from the list node about to be removed.
        // One removal is enough because each miss adds one entry.
        _cache.erase(_order.back().first);
        _order.pop_back();
    }
    return texture;
}

Texture TextRenderer::Draw(const Layout& layout, const TextStyle& style) {
    if (!layout.valid || layout.width <= 0 || layout.height <= 0) return {};
    const SDL_Color color = ToSdl(style.color);
    const SDL_Color white{255, 255, 255, 255};

    // One plain run: SDL_ttf's own surface already is the texture.
    if (layout.lines.size() == 1 && layout.lines[0].pieces.size() == 1 && !layout.lines[0].pieces[0].emoji) {
        const Piece& piece = layout.lines[0].pieces[0];
        SDL_Surface* surface = TTF_RenderUTF8_Blended(piece.font, piece.text.c_str(), color);
        // If the surface differs from the measured size, the text is painted on the canvas below
        // instead, so the texture keeps the size Measure reports.
        const bool fits = surface != nullptr && surface->w == layout.width && surface->h == layout.height;
        Texture texture =
            fits ? Texture::FromPixels(surface->w, surface->h, Pixels::FromSurface(surface)) : Texture{};
        SDL_FreeSurface(surface);
        if (fits) return texture;
    }

    cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, layout.width, layout.height);
    cairo_t* cr = cairo_create(canvas);
    for (const Line& line : layout.lines) {
        const float free = layout.width - line.width;
        const float left = style.align == TextAlign::Left     ? 0
                           : style.align == TextAlign::Center ? free / 2
                                                              : free;
        for (const Piece& piece : line.pieces) {
            // Emoji are rendered in opaque white so that their own colours are not tinted; the
            // style's alpha is applied when they are painted.
            SDL_Surface* surface =
                TTF_RenderUTF8_Blended(piece.font, piece.text.c_str(), piece.emoji ? white : color);
            if (surface == nullptr) continue;
            cairo_surface_t* source =
                piece.emoji ? Pixels::PremultipliedToCairo(surface)
                            : Pixels::ToCairo(Pixels::FromSurface(surface), surface->w, surface->h);
            SDL_FreeSurface(surface);
            cairo_save(cr);
            // Translating before scaling keeps the position in canvas pixels. Subtracting the
            // piece's ascent from the baseline gives its top, so small and large pieces stand on
            // the same baseline.
            cairo_translate(cr, std::round(left + piece.x), line.baseline - piece.ascent);
            cairo_scale(cr, piece.scale, piece.scale);
            cairo_set_source_surface(cr, source, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint_with_alpha(cr, piece.emoji ? style.color.a : 1.0);
            cairo_restore(cr);
            cairo_surface_destroy(source);
        }
    }
    cairo_destroy(cr);
    const int width = cairo_image_surface_get_width(canvas), height = cairo_image_surface_get_height(canvas);
    Texture texture = Texture::FromPixels(width, height, Pixels::FromCairo(canvas));
    cairo_surface_destroy(canvas);
    return texture;
}

} // namespace Quillane
