#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <memory>

namespace Quillane {

class AudioClip;
class AudioSource;

// Plays one instruction clip on a source.
class AudioPlayer : public Component {
public:
    Ref<AudioSource> _source;
    std::shared_ptr<const AudioClip> _instruction;

    // Plays the clip once, when there is one.
    void PlayAudio();
};

} // namespace Quillane
