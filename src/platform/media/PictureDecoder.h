#pragma once

#include "platform/media/RgbaPicture.h"

#include <filesystem>
#include <string_view>

namespace Quillane {

// PNG, JPEG and the other formats SDL_image reads, to RGBA. An unreadable picture gives an empty one
// and a logged error naming what was read.
class PictureDecoder {
public:
    static RgbaPicture Decode(std::string_view bytes, std::string_view what);
    static RgbaPicture DecodeFile(const std::filesystem::path& path);
};

} // namespace Quillane
