#pragma once

#include "platform/core/Component.h"

#include <memory>
#include <vector>

namespace Quillane {

class AudioClip;

// The avatar's hello when the child arrives in the hub.
class HubAvatarHello : public Component {
public:
    std::vector<std::shared_ptr<const AudioClip>> helloSounds;
    float delay = 0.4f;
};

} // namespace Quillane
