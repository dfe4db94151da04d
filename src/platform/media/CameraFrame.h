#pragma once

#include "platform/media/RgbaPicture.h"

namespace Quillane {

// One picture from a camera.
using CameraFrame = RgbaPicture;

} // namespace Quillane
