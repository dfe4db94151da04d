#pragma once

#include "games/framework/AudioPlayer.h"

namespace Quillane {

// An instruction heard as the scene starts.
class AudioInstructions : public AudioPlayer {
public:
    void StopAudio();

protected:
    void Start() override { PlayAudio(); }
};

} // namespace Quillane
