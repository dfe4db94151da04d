#pragma once

#include "platform/render/Texture.h"

#include <string_view>

namespace Quillane {

// A picture of the content tree by resource path ("Avatars/Icons/fox"): the SVG rasterized at the pixel
// size it is drawn at (a zero side keeps its proportions), else the PNG. Empty (logged) when the path is
// refused or no picture exists.
Texture LoadContentPicture(std::string_view resourcePath, int width, int height = 0);

} // namespace Quillane
