#pragma once

#include "platform/core/Math.h"

namespace Quillane {

// One named colour of the palette, shared by covers and menus.
struct GlobalColor {
    Color _color = Color::White;
    Color GetColor() const { return _color; }
};

} // namespace Quillane
