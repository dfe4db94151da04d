#pragma once

#include "backend/SkinTypes.h"
#include "platform/core/Component.h"

#include <vector>

namespace Quillane {

// The costume pieces this presentation shows won; the gift opens on the first.
class RewardsUnlockedCustomizations : public Component {
public:
    std::vector<SkinTuple> unlockedCustomizations;
};

} // namespace Quillane
