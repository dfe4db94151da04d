/*
 * Draws one full-screen texture over and over in a paced loop and returns how long each measured
 * frame took. Setup goes from window to renderer to texture, each made only if the one before it
 * exists, and the loop runs only with a texture. A failed setup therefore gives an empty
 * FrameTimes, and teardown skips what was never created.
 */
#include "BareSdlFrame.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace Quillane::Bench {

FrameTimes BareSdlFrame(int width, int height, int frames) {
    FrameTimes times;
    // Set before the window's surface exists, because SDL reads it when choosing how that surface
    // reaches the screen; "0" keeps 3D acceleration out of it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return times;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    const Uint32 format =
        window ? SDL_GetWindowSurface(window)->format->format : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* layer =
        renderer ? SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, width, height) : nullptr;
    if (layer != nullptr) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels[static_cast<std::size_t>(y) * width + x] =
                    0xff000000u | (x & 0xff) << 16 | (y & 0xff) << 8 | 0x80;
        SDL_UpdateTexture(layer, nullptr, pixels.data(), width * 4);
        SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_NONE);
        // The ten negative passes are warm-up and leave no figure: with frames = 600 the loop runs
        // 610 times and stores 600.
        for (int i = -10; i < frames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            for (SDL_Event event; SDL_PollEvent(&event) == 1;) {
            }
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, layer, nullptr, nullptr);
            SDL_RenderPresent(renderer);
            // The clock is read before the sleep below, so pacing is not counted.
            if (i >= 0)
                times.ms.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                        .count());
            // Paced as the game's frames are measured, every 1/60 s.
            std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
        }
        SDL_DestroyTexture(layer);
    }
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return times;
}

} // namespace Quillane::Bench
