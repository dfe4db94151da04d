/*
 * Resolves a placement name to a position and scale through Get, so callers receive a usable value
 * even when the asset does not load.
 */
#include "rewards/RewardsManagerData.h"

#include "platform/core/Log.h"
#include "platform/io/Resources.h"

#include <string>

namespace Quillane {

PositionAndScaleData RewardsManagerData::Load(std::string_view name) {
    if (auto record = Resources::Load<RewardsManagerData>("GameData/Rewards/" + std::string(name)))
        return record->Get();
    Log::Warning("Reward placement {} unavailable: the centre is used", name);
    return {};
}

} // namespace Quillane
