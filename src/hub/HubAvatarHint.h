#pragma once

#include "platform/core/Component.h"

#include <memory>
#include <vector>

namespace Quillane {

class AudioClip;

// The lines the avatar says to show a child what to do in the hub.
class HubAvatarHint : public Component {
public:
    std::vector<std::shared_ptr<const AudioClip>> hintSounds;
};

} // namespace Quillane
