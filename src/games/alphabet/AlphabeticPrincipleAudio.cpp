/*
 * Plays a clip and keeps repeating it through a single timer, replaced whenever it is rearmed.
 * With the default delays the clip sounds at 0, 5, 15 and 25 seconds.
 */
#include "games/alphabet/AlphabeticPrincipleAudio.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace Quillane {

void AlphabeticPrincipleAudio::PlaySound(std::shared_ptr<const AudioClip> clip) {
    _clip = std::move(clip);
    Play();
    RearmRepeat();
}

void AlphabeticPrincipleAudio::RearmRepeat() {
    CancelRepeat();
    // The timer holds a Ref, checked at each tick, so it does not call into a destroyed component.
    Ref<AlphabeticPrincipleAudio> self(*this);
    _repeat = InvokeRepeating(_repeatSoundDelay, _repeatSoundInterval, [self] {
        if (self) self->Play();
    });
}

void AlphabeticPrincipleAudio::CancelRepeat() {
    _repeat.Stop();
}

void AlphabeticPrincipleAudio::Play() {
    // Counts attempts: it rises even when there is no source or clip to play.
    ++_timesPlayed;
    AudioSource* source = _audioSource.get();
    if (!source || !_clip) return;
    source->SetClip(_clip);
    source->Play();
}

} // namespace Quillane
