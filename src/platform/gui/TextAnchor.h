#pragma once

namespace Quillane {

// Where content sits in its box: three rows by three columns.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0, 0.5 or 1 across (left to right) and down (top to bottom).
inline float AnchorColumn(TextAnchor a) {
    return float(int(a) % 3) * 0.5f;
}
inline float AnchorRow(TextAnchor a) {
    return float(int(a) / 3) * 0.5f;
}

} // namespace Quillane
