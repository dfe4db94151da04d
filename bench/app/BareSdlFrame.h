#pragma once

#include "FrameTimes.h"

namespace Quillane::Bench {

// The floor: a bare SDL program in a window of that size, with SDL's software renderer, that clears,
// copies one full-screen opaque layer (in the window's own pixel format) and presents, every 1/60 s.
FrameTimes BareSdlFrame(int width, int height, int frames);

} // namespace Quillane::Bench
