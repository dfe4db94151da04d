#pragma once

#include "platform/core/Math.h"

namespace Quillane {

// The circles of the slots: the one to fill next, and the range the others are drawn from.
struct PeapodSlotColors {
    Color _currentColor = Color::White;
    Color _defaultColor1 = Color::White;
    Color _defaultColor2 = Color::White;
};

} // namespace Quillane
