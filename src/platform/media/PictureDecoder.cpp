/*
 * Decodes pictures from memory or from a file with SDL_image. Both ways hand their surface, or
 * null after a failed load, to FromSurface, which logs failures and copies the pixels into an RGBA
 * picture without row padding.
 */
#include "platform/media/PictureDecoder.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>

namespace Quillane {

namespace {

// Takes ownership of loaded and frees it on every path.
RgbaPicture FromSurface(SDL_Surface* loaded, std::string_view what) {
    RgbaPicture picture;
    if (!loaded) {
        Log::Error("Picture {} unreadable: {}", what, IMG_GetError());
        return picture;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0); // R G B A in memory
    // Freed before the check, so a failed conversion does not leak it.
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("Picture {} unreadable: {}", what, SDL_GetError());
        return picture;
    }
    picture.width = rgba->w;
    picture.height = rgba->h;
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    picture.rgba.resize(row * static_cast<std::size_t>(rgba->h));
    // Copied row by row because pitch, the surface's row length in bytes, can exceed width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(picture.rgba.data() + static_cast<std::size_t>(y) * row,
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    row);
    SDL_FreeSurface(rgba);
    return picture;
}

} // namespace

RgbaPicture PictureDecoder::Decode(std::string_view bytes, std::string_view what) {
    // SDL takes the length as an int, so larger input is refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        Log::Error("Picture {} unreadable: {} bytes", what, bytes.size());
        return {};
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream, even when decoding fails.
    return FromSurface(stream ? IMG_Load_RW(stream, 1) : nullptr, what);
}

RgbaPicture PictureDecoder::DecodeFile(const std::filesystem::path& path) {
    return FromSurface(IMG_Load(path.c_str()), path.string());
}

} // namespace Quillane
