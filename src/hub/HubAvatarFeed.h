#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <memory>
#include <vector>

namespace Quillane {

class AudioClip;
class SpriteRenderer;

// What the avatar eats with: the picture of the item (its animator plays "Eat") and its voices.
class HubAvatarFeed : public Component {
public:
    Ref<SpriteRenderer> itemToEat;
    std::vector<std::shared_ptr<const AudioClip>> eatGoodSounds;
    std::vector<std::shared_ptr<const AudioClip>> eatBadSounds;
    float hungryDelay = 0.2f;
    float disgustDelay = 0.2f;
};

} // namespace Quillane
