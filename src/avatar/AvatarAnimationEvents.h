#pragma once

#include "platform/core/Component.h"

#include <string_view>

namespace Quillane {

// Lets an authored animation (a scene's, a house's) make the current avatar play a state.
class AvatarAnimationEvents : public Component {
public:
    // Queued on the current avatar; nothing without one.
    void PlayAvatarAnimation(std::string_view state);
};

} // namespace Quillane
