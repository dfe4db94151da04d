#pragma once

#include "platform/core/Component.h"

namespace Quillane {

// Placed in the scenes the overlay must be ready in (the hub): when it wakes and there is no overlay
// yet, "Level End" is loaded additively.
class RewardsLoader : public Component {
protected:
    void Awake() override;
};

} // namespace Quillane
