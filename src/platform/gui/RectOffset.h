#pragma once

namespace Quillane {

// Padding inside a layout group's rectangle.
struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

} // namespace Quillane
