#pragma once

// Writes a PNG picture of a QR code, as a phone would show it to the camera: black modules on white
// with a quiet margin, optionally on a grey, off-centre background.

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/TextUtfEncoding.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

namespace Quillane::Testing {

inline bool WriteQrPicture(const std::filesystem::path& path, const std::string& text, int size = 300,
                           int canvasWidth = 640, int canvasHeight = 480) {
    const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                        .setMargin(4)
                                        .setEncoding(ZXing::CharacterSet::UTF8)
                                        .encode(ZXing::TextUtfEncoding::FromUtf8(text), size, size);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, canvasWidth, canvasHeight, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return false;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 150, 150, 150));
    const int left = (canvasWidth - matrix.width()) / 3, top = (canvasHeight - matrix.height()) / 2;
    for (int y = 0; y < matrix.height(); ++y)
        for (int x = 0; x < matrix.width(); ++x) {
            const Uint8 shade = matrix.get(x, y) ? 0 : 255;
            SDL_Rect pixel{left + x, top + y, 1, 1};
            SDL_FillRect(surface, &pixel, SDL_MapRGB(surface->format, shade, shade, shade));
        }
    const bool written = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return written;
}

// A picture without any code: a camera looking elsewhere.
inline bool WriteBlankPicture(const std::filesystem::path& path, int width = 640, int height = 480) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return false;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 200, 190, 170));
    const bool written = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return written;
}

} // namespace Quillane::Testing
