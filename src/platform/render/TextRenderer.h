#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/FontLibrary.h"
#include "platform/render/TextStyle.h"
#include "platform/render/Texture.h"

namespace Quillane {

// Renders UTF-8 text (shaped by HarfBuzz through SDL_ttf) into textures; emoji are drawn from the
// colour emoji font at its strike and scaled to the text's size. Recent results are cached.
class TextRenderer {
public:
    explicit TextRenderer(FontLibrary& fonts, std::size_t cacheCapacity = 512);

    // The text in style.color; lines split at '\n'. An empty texture for empty text.
    Texture Render(std::string_view utf8, const TextStyle& style);
    // The size Render's texture has (width 0 and one line's height for empty text).
    Vector2 Measure(std::string_view utf8, const TextStyle& style);
    FontMetrics Metrics(const TextStyle& style);

    FontLibrary& fonts() { return _fonts; }
    std::size_t cachedCount() const { return _cache.size(); }

private:
    struct Piece;
    struct Line;
    struct Layout;
    Layout Arrange(std::string_view utf8, const TextStyle& style);
    Texture Draw(const Layout& layout, const TextStyle& style);

    FontLibrary& _fonts;
    std::size_t _capacity;
    // Least recently used at the back.
    std::list<std::pair<std::string, Texture>> _order;
    std::unordered_map<std::string, std::list<std::pair<std::string, Texture>>::iterator> _cache;
};

} // namespace Quillane
