#include "hub/Hub.h"

#include "hub/HubBackCanvas.h"
#include "hub/HubFrontCanvas.h"
#include "rewards/ERewardDisplayState.h"
#include "rewards/RewardViewManager.h"

namespace Quillane {

void Hub::Start() {
    if (HubBackCanvas* back = backCanvas.get()) {
        back->avatar = avatar;
        back->frontCanvas = frontCanvas;
    }
    if (HubFrontCanvas* front = frontCanvas.get()) front->CheckEatButtonState();
    // The items won dock over the street and the cheering avatar leaves by itself once the street is
    // here: only a full-screen display left over (a gift the child walked away from) is put away.
    if (RewardViewManager* overlay = RewardViewManager::Current();
        overlay && overlay->currentState() == ERewardDisplayState::FullScreenItems)
        overlay->ChangeState(ERewardDisplayState::Hidden);
}

} // namespace Quillane
