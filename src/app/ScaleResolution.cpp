/*
 * Sets the scale once, in Start; a later change of screen size is not followed.
 */
#include "app/ScaleResolution.h"

#include "platform/core/Screen.h"
#include "platform/core/Transform.h"

namespace Quillane {

void ScaleResolution::Start() {
    // The casts keep the fraction: 1280 × 800 gives about (4.27, 2.67, 1).
    transform().SetLocalScale(
        {static_cast<float>(Screen::width()) / 300.0f, static_cast<float>(Screen::height()) / 300.0f, 1.0f});
}

} // namespace Quillane
