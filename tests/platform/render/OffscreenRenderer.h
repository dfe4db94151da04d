/*
 * Gives tests an SDL renderer on a hidden window, and helpers that make solid textures and read
 * pixels back as whole bytes. The window and SDL's video subsystem live as long as the
 * OffscreenRenderer, which builds them before the renderer and takes them down in reverse.
 */
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/render/SdlRenderer.h"

namespace Quillane::Testing {

// A hidden window on SDL's offscreen driver with the software renderer, as headless runs use.
class OffscreenRenderer {
public:
    explicit OffscreenRenderer(int width = 64, int height = 64) {
        // Set before the video subsystem starts, because SDL chooses its driver at that point.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
        _window = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_HIDDEN);
        if (_window == nullptr) throw std::runtime_error(SDL_GetError());
        renderer = std::make_unique<SdlRenderer>(_window, SdlRenderer::Backend::Software);
    }
    ~OffscreenRenderer() {
        // The renderer was made for the window, so it goes first. Left to the member's own
        // destruction, it would outlive the window and the subsystem.
        renderer.reset();
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    std::unique_ptr<SdlRenderer> renderer;

private:
    SDL_Window* _window = nullptr;
};

// Byte values of a texture's pixel, for readable expectations.
struct Rgba {
    int r, g, b, a;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

inline Rgba PixelAt(const Texture& t, int x, int y) {
    const Color c = t.GetPixel(x, y);
    // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128, not 127.
    auto byte = [](float v) { return static_cast<int>(v * 255 + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

inline std::ostream& operator<<(std::ostream& os, const Rgba& p) {
    return os << "(" << p.r << "," << p.g << "," << p.b << "," << p.a << ")";
}

// A w x h texture of one colour.
inline Texture SolidTexture(int w, int h, Rgba p) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < w * h; ++i)
        pixels.insert(pixels.end(), {static_cast<std::uint8_t>(p.r), static_cast<std::uint8_t>(p.g),
                                     static_cast<std::uint8_t>(p.b), static_cast<std::uint8_t>(p.a)});
    return Texture::FromPixels(w, h, std::move(pixels));
}

} // namespace Quillane::Testing
