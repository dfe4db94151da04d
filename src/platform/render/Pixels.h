#pragma once

#include <cstdint>
#include <vector>

struct SDL_Surface;
typedef struct _cairo_surface cairo_surface_t;

namespace Quillane::Pixels {

// Straight-alpha RGBA8 rows of any SDL surface (nullptr-safe: empty on failure).
std::vector<std::uint8_t> FromSurface(SDL_Surface* surface);

// Cairo image surfaces hold premultiplied native-endian ARGB32; the renderers blend straight
// alpha (the software renderer has no premultiplied blend mode), so convert on the way in and out.
std::vector<std::uint8_t> FromCairo(cairo_surface_t* surface);
// A new cairo image surface with the same pixels; the caller destroys it.
cairo_surface_t* ToCairo(const std::vector<std::uint8_t>& rgba, int width, int height);
// Colour glyphs come from SDL_ttf as premultiplied ARGB8888 (FreeType's own format), which is cairo's.
cairo_surface_t* PremultipliedToCairo(SDL_Surface* argb8888);

} // namespace Quillane::Pixels
