#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class RewardGiftView;

// Takes the events of the gift box's animator (on the box) to the gift view.
class GiftAnimationEvents : public Component {
public:
    Ref<RewardGiftView> gift;

    // Registers the events' names once: "MoveDown", "PlayConfetti", "PlayBumpSound",
    // "PlayChargeSound", "PlayOpenSound".
    static void RegisterEvents();
};

} // namespace Quillane
