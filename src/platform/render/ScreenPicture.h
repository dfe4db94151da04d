#pragma once

#include "platform/render/Texture.h"

namespace Quillane {

// The picture of the whole screen that the end of a level hands to the reward screen: one texture of
// screen size, made on first use and filled again by each capture (call at the end of a frame).
class ScreenPicture {
public:
    // false (logged) when no screen could be read; the last picture then stays.
    static bool CaptureScreen();
    static const Texture& Picture();
    static void Forget(); // frees the picture (a new run, a test)
};

} // namespace Quillane
