#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class RawImage;

// The frozen picture of the screen the overlay can show behind itself (an activity's last frame).
class RewardsCanvas : public Component {
public:
    static constexpr int SortingOrder = 870; // just below the overlay
    Ref<RawImage> sceneImage;

    // The frozen screen disappears (white at alpha 0).
    void HideSceneImage();
};

} // namespace Quillane
