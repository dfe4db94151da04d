#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"

namespace Quillane {

class RewardsCanvas;

// Freezes the screen as it is now behind the overlay: the whole screen read into a picture that the
// rewards canvas shows opaque until the next state change completes.
class ScreenCapturer : public Component {
public:
    Ref<RewardsCanvas> rewardsCanvas;
    Texture renderToTexture; // the last capture

    void CaptureScreen();
};

} // namespace Quillane
