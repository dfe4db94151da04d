#include "platform/media/PictureCameraSource.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace Quillane {

CameraFrame PictureCameraSource::Load(const std::filesystem::path& path) {
    CameraFrame frame;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error("Camera picture {} unreadable: {}", path.string(), IMG_GetError());
        return frame;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0); // R G B A in memory
    SDL_FreeSurface(loaded);
    if (!rgba) return frame;
    frame.width = rgba->w;
    frame.height = rgba->h;
    frame.rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(frame.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return frame;
}

bool PictureCameraSource::Start(int, int) {
    _picture = Load(_path);
    _running = !_picture.empty();
    return _running;
}

bool PictureCameraSource::ReadFrame(CameraFrame& frame) {
    if (!_running) return false;
    frame = _picture;
    return true;
}

} // namespace Quillane
