#pragma once

namespace Quillane {

// The drawing tools; None only before the first one is chosen.
enum class ETools { BigBrush = 0, LittleBrush = 1, Pencil = 2, None = 3, Eraser = 4 };

} // namespace Quillane
