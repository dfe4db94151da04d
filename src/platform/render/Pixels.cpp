/*
 * Copies pixels between SDL surfaces, cairo image surfaces and tightly packed RGBA byte vectors.
 * The cairo routes to and from vectors also convert between premultiplied and straight alpha,
 * while the glyph route copies words unchanged because both sides already agree. Source surfaces
 * are left for the caller to free; only the temporary converted ones are freed here.
 */
#include "platform/render/Pixels.h"

#include <SDL2/SDL.h>
#include <cairo.h>
#include <cstring>

namespace Quillane::Pixels {

std::vector<std::uint8_t> FromSurface(SDL_Surface* surface) {
    if (surface == nullptr) return {};
    // RGBA32 names a byte order, R first in memory on any endianness, which is what the vector
    // holds.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) return {};
    std::vector<std::uint8_t> out(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    // Copied row by row because the surface's pitch may include padding that the vector does not
    // have.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.data() + y * row, src + y * rgba->pitch, row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

std::vector<std::uint8_t> FromCairo(cairo_surface_t* surface) {
    // Finishes pending cairo drawing, so that the memory read below is up to date.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const std::uint8_t* data = cairo_image_surface_get_data(surface);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        std::uint8_t* dst = out.data() + static_cast<std::size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x, dst += 4) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            // Nothing can be recovered from a fully transparent pixel, and the division below
            // needs a nonzero alpha.
            if (a == 0) {
                dst[0] = dst[1] = dst[2] = dst[3] = 0;
                continue;
            }
            // Opaque pixels (most of a drawn panel) need no division.
            if (a == 255) {
                dst[0] = static_cast<std::uint8_t>(p >> 16);
                dst[1] = static_cast<std::uint8_t>(p >> 8);
                dst[2] = static_cast<std::uint8_t>(p);
                dst[3] = 255;
                continue;
            }
            // Rounded division undoes cairo's rounded premultiplication.
            dst[0] = static_cast<std::uint8_t>((((p >> 16) & 0xff) * 255 + a / 2) / a);
            dst[1] = static_cast<std::uint8_t>((((p >> 8) & 0xff) * 255 + a / 2) / a);
            dst[2] = static_cast<std::uint8_t>(((p & 0xff) * 255 + a / 2) / a);
            dst[3] = static_cast<std::uint8_t>(a);
        }
    }
    return out;
}

// The vector must hold width * height * 4 bytes, in rows without padding.
cairo_surface_t* ToCairo(const std::vector<std::uint8_t>& rgba, int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    const int stride = cairo_image_surface_get_stride(surface);
    std::uint8_t* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        const std::uint8_t* src = rgba.data() + static_cast<std::size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x, src += 4) {
            const std::uint32_t a = src[3];
            // Adding 127 rounds to nearest: 200 at alpha 128 becomes 25727 / 255 = 100. FromCairo
            // turns that back into (25500 + 64) / 128 = 199, so a round trip can lose a step in
            // translucent pixels.
            auto premultiply = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            row[x] = a << 24 | premultiply(src[0]) << 16 | premultiply(src[1]) << 8 | premultiply(src[2]);
        }
    }
    // Cairo must be told that its memory was written directly, or it may go on using what it
    // cached.
    cairo_surface_mark_dirty(surface);
    return surface;
}

cairo_surface_t* PremultipliedToCairo(SDL_Surface* glyphs) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    // A failed conversion still yields a surface, of zero size, so the caller has something to
    // destroy either way.
    if (argb == nullptr) return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, argb->w, argb->h);
    const int stride = cairo_image_surface_get_stride(surface);
    std::uint8_t* data = cairo_image_surface_get_data(surface);
    SDL_LockSurface(argb);
    // SDL's ARGB8888 and cairo's ARGB32 are both native-endian words with alpha on top, so only
    // the row strides can differ.
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(data + y * stride, static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch,
                    static_cast<std::size_t>(argb->w) * 4);
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    cairo_surface_mark_dirty(surface);
    return surface;
}

} // namespace Quillane::Pixels
