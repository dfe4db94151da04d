#pragma once

namespace Quillane {

// Strokes take the orders from 0 up, one per stroke; everything over the page stays above any count a
// child could draw.
struct PaintSortingOrders {
    static constexpr int StrokeCache = -1; // the finished strokes' picture, under every stroke in progress
    static constexpr int Christmas = 20000;
    static constexpr int Sparkles = 20001;
    static constexpr int Buttons = 20010;  // the tools, the inks, the page's buttons, Fenouil, home
    static constexpr int Snapshot = 20100; // the backing, the frame, the picture, then the flash
};

} // namespace Quillane
