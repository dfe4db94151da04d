#pragma once

#include "games/framework/GlobalColor.h"

#include <string>

namespace Quillane {

// The cover of an activity on its cartridge and in the level menu.
struct MiniGameCover {
    std::string _sprite; // resource path of the cover picture
    GlobalColor _backgroundColor;
    GlobalColor _textColor;
    std::string title;
};

} // namespace Quillane
