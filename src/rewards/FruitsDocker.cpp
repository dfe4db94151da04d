#include "rewards/FruitsDocker.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "rewards/RewardFruitView.h"
#include "ui/PositionAndScaleTween.h"

namespace Quillane {

Task FruitsDocker::Dock() {
    Log::Info("DockFruits");
    Ref<PositionAndScaleTween> last;
    for (const Ref<RewardFruitView>& slot : fruits) {
        if (!slot || !slot->gameObject().activeSelf()) continue;
        co_await WaitSeconds{dockFruitsDelay};
        if (!slot) continue;
        slot->Dock(fruitDockedPosition);
        last = slot->tweener;
    }
    // The wait reads the frame's own variable (a lambda holding copies trips GCC 12 in co_await).
    co_await WaitWhile{[&last] { return last && last->isTweening(); }};
}

} // namespace Quillane
