/*
 * Stops whatever the instruction's source is playing; without a source, nothing happens.
 */
#include "games/framework/AudioInstructions.h"

#include "platform/audio/AudioSource.h"

namespace Quillane {

void AudioInstructions::StopAudio() {
    if (AudioSource* source = _source.get()) source->Stop();
}

} // namespace Quillane
