/*
 * Plays one clip of a list, chosen by index, as a one-shot.
 */
#include "avatar/AudioAnimationEvents.h"

#include "platform/audio/AudioSource.h"

namespace Quillane {

void AudioAnimationEvents::PlayAudiosource(int index) {
    AudioSource* source = audioSource.get();
    // The sign is tested before the cast, which would turn -1 into a huge value. An empty slot is
    // silent too.
    if (!source || index < 0 || static_cast<std::size_t>(index) >= clips.size() || !clips[index]) return;
    source->PlayOneShot(clips[static_cast<std::size_t>(index)]);
}

} // namespace Quillane
