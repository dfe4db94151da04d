#pragma once

namespace Quillane {

// The size of the window or screen of the current Engine, set by the platform (1280x800 by default).
class Screen {
public:
    static int width();
    static int height();
    static float dpi();
};

} // namespace Quillane
