#pragma once

#include "platform/core/Component.h"

#include <memory>
#include <vector>

namespace Quillane {

class AudioClip;

// The avatar's laughs when tickled.
class HubAvatarTickle : public Component {
public:
    std::vector<std::shared_ptr<const AudioClip>> tickleSounds;
    float delay = 0.2f;
};

} // namespace Quillane
