#pragma once

#include <cstdint>
#include <vector>

namespace Quillane {

// A decoded or rendered picture: RGBA, 8 bits a channel, straight alpha, rows top to bottom.
struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
};

} // namespace Quillane
