/*
 * Requests the overlay at wake-up if none exists; the callback is empty because nothing here uses
 * it.
 */
#include "rewards/RewardsLoader.h"

#include "rewards/RewardViewManager.h"

namespace Quillane {

void RewardsLoader::Awake() {
    if (!RewardViewManager::Current()) RewardViewManager::WhenReady([](RewardViewManager&) {});
}

} // namespace Quillane
