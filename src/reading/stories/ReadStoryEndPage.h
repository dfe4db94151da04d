#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"

namespace Quillane {

// The page after the story: it stays _delay seconds, then the game goes on (the level session's end),
// unless the story has already ended the level, which ends once.
class ReadStoryEndPage : public Component {
public:
    float _delay = 2;
    bool _levelEnded = false; // set by the story when it ended the level itself
    Ref<AudioSource> _sound;  // a word of praise as the page shows

protected:
    void Start() override;

private:
    Task GoOn();
};

} // namespace Quillane
