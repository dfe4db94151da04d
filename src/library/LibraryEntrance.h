#pragma once

#include "platform/core/Math.h"

namespace Quillane {

class Button;
class Transform;

// The button that opens the library home, for the screens that lead to it (shown to a signed-in family).
Button& BuildLibraryEntrance(Transform& parent, Vector2 position);

} // namespace Quillane
