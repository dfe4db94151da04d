#pragma once

#include <memory>

#include "platform/core/Math.h"
#include "platform/render/SvgImage.h"
#include "platform/render/Texture.h"

namespace Quillane {

// Nine-slice margins of a sprite, in texture pixels.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
    bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

// A picture to draw: a region of a texture, its pivot and how many texture pixels make one world
// unit. A value type; copies share the texture.
struct Sprite {
    Texture texture;
    // Region in texture pixels, origin top-left (the texture's own rows).
    Rect rect;
    // Normalized point the sprite turns and is placed around: (0,0) bottom-left, (0.5,0.5) centre.
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    SpriteBorder border;
    // For a picture made from SVG: drawn from a raster of the size it covers on screen (rect and
    // border stay in the pixels of `texture`, the picture at its own size).
    std::shared_ptr<SvgImage> svg;

    static Sprite Create(Texture texture, float pixelsPerUnit = 100, Vector2 pivot = {0.5f, 0.5f}) {
        const Rect whole{0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())};
        return Sprite{std::move(texture), whole, pivot, pixelsPerUnit, {}, nullptr};
    }
    // A whole SVG picture; its own size in pixels over pixelsPerUnit gives its world size.
    static Sprite Create(std::shared_ptr<SvgImage> svg, float pixelsPerUnit = 100,
                         Vector2 pivot = {0.5f, 0.5f}) {
        if (!svg) return Sprite{};
        Sprite sprite = Create(svg->natural(), pixelsPerUnit, pivot);
        sprite.svg = std::move(svg);
        return sprite;
    }

    // What to draw when the sprite's rect covers `pixels` across the screen.
    Texture TextureFor(float pixels) const {
        if (!svg || rect.width <= 0) return texture;
        return svg->ForWidth(pixels * static_cast<float>(texture.width()) / rect.width);
    }

    explicit operator bool() const { return static_cast<bool>(texture) && rect.width > 0 && rect.height > 0; }
    // Size in world units.
    Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    // The region as texture coordinates (0..1, y down).
    Rect uv() const {
        const float w = static_cast<float>(texture.width()), h = static_cast<float>(texture.height());
        return w > 0 && h > 0 ? Rect{rect.x / w, rect.y / h, rect.width / w, rect.height / h} : Rect{};
    }
    friend bool operator==(const Sprite& a, const Sprite& b) {
        return a.texture == b.texture && a.rect == b.rect && a.pivot == b.pivot &&
               a.pixelsPerUnit == b.pixelsPerUnit;
    }
};

} // namespace Quillane
