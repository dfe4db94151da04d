#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/TaskHandle.h"

#include <memory>

namespace Quillane {

class AudioClip;
class AudioSource;

// The round's sound: played at once, then again `_repeatSoundDelay` later and every
// `_repeatSoundInterval` after that until the round is won.
class AlphabeticPrincipleAudio : public Component {
public:
    Ref<AudioSource> _audioSource;
    float _repeatSoundDelay = 5;
    float _repeatSoundInterval = 10;

    // Plays `clip` at once and arms its repeat (an earlier repeat is cancelled).
    void PlaySound(std::shared_ptr<const AudioClip> clip);
    // The next repeat comes `_repeatSoundDelay` from now.
    void RearmRepeat();
    void CancelRepeat();
    bool repeating() const { return _repeat.IsRunning(); }
    int timesPlayed() const { return _timesPlayed; }

private:
    void Play();

    std::shared_ptr<const AudioClip> _clip;
    TaskHandle _repeat;
    int _timesPlayed = 0;
};

} // namespace Quillane
