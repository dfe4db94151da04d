#pragma once

#include <cstdint>
#include <vector>

namespace Quillane {

// One picture from a camera: RGBA, 8 bits a channel, rows top to bottom.
struct CameraFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
};

} // namespace Quillane
