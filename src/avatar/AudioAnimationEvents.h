#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <memory>
#include <vector>

namespace Quillane {

class AudioClip;
class AudioSource;

// Sounds an animation plays at its moments: clip `index` of the list, once, on the audio source.
class AudioAnimationEvents : public Component {
public:
    Ref<AudioSource> audioSource;
    std::vector<std::shared_ptr<const AudioClip>> clips;

    // An index outside the list plays nothing.
    void PlayAudiosource(int index);
};

} // namespace Quillane
