/*
 * Binds event names in the gift's animation clips to methods of RewardGiftView, through the
 * component that sits beside the animator. A name has to match the clip's event exactly to be
 * handled.
 */
#include "rewards/GiftAnimationEvents.h"

#include "platform/anim/AnimationRegistries.h"
#include "rewards/RewardGiftView.h"

namespace Quillane {

void GiftAnimationEvents::RegisterEvents() {
    const auto forward = [](const char* name, void (RewardGiftView::*action)()) {
        AnimationEventRegistry::Register<GiftAnimationEvents>(
            name, [action](GiftAnimationEvents& events, const AnimationEvent&) {
                // An event that arrives when no view is linked is dropped.
                if (RewardGiftView* view = events.gift.get()) (view->*action)();
            });
    };
    forward("MoveDown", &RewardGiftView::MoveDown);
    forward("PlayConfetti", &RewardGiftView::PlayConfetti);
    forward("PlayBumpSound", &RewardGiftView::PlayBumpSound);
    forward("PlayChargeSound", &RewardGiftView::PlayChargeSound);
    forward("PlayOpenSound", &RewardGiftView::PlayOpenSound);
}

} // namespace Quillane
