/*
 * Pulls sound from the shared mixer at the pace of unscaled frame time and leaves it unplayed in a
 * scratch buffer.
 */
#include "platform/audio/VirtualAudioOutput.h"

#include "platform/audio/Mixer.h"
#include "platform/core/PersistentService.h"
#include "platform/core/Time.h"

namespace Quillane {

VirtualAudioOutput& VirtualAudioOutput::Open() {
    return *PersistentService<VirtualAudioOutput>::Get("VirtualAudioOutput");
}

void VirtualAudioOutput::Update() {
    Mixer& mixer = Mixer::Shared();
    _pending += Time::unscaledDeltaTime() * mixer.frequency();
    const int frames = static_cast<int>(_pending);
    if (frames <= 0) return;
    // The fraction stays owed: at 100.5 frames per update, 100 are mixed, then 101.
    _pending -= frames;
    _scratch.resize(static_cast<std::size_t>(frames) * static_cast<std::size_t>(mixer.channels()));
    mixer.Mix(_scratch.data(), frames);
}

} // namespace Quillane
