/*
 * Puts the instruction on the source and starts it, doing nothing if either is missing.
 */
#include "games/framework/AudioPlayer.h"

#include "platform/audio/AudioSource.h"

namespace Quillane {

void AudioPlayer::PlayAudio() {
    AudioSource* source = _source.get();
    if (!source || !_instruction) return;
    source->SetClip(_instruction);
    source->Play();
}

} // namespace Quillane
