#pragma once

// TextAnchor (nine places in a box) is the render module's, shared with world text.
#include "platform/render/TextMesh.h"

namespace Quillane {

// 0, 0.5 or 1 across (left to right) and down (top to bottom).
inline float AnchorColumn(TextAnchor a) {
    return float(int(a) % 3) * 0.5f;
}
inline float AnchorRow(TextAnchor a) {
    return float(int(a) / 3) * 0.5f;
}

} // namespace Quillane
