/*
 * Keeps one narration source for its object: an existing AudioSource is reused before one is
 * added, and a forced stop never creates one.
 */
#include "library/ReadManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace Quillane {

Ref<AudioSource> ReadManager::audioSource() {
    if (!_audioSource) {
        AudioSource* source = gameObject().GetComponent<AudioSource>();
        _audioSource = source ? *source : gameObject().AddComponent<AudioSource>();
    }
    return _audioSource;
}

void ReadManager::ForceStopRead() {
    if (_audioSource) _audioSource->Stop();
}

} // namespace Quillane
