#pragma once

#include "platform/audio/Mixer.h"

#include <SDL_audio.h>

namespace Quillane {

// The sound output: opens SDL's default playback device in float format and feeds it from a mixer (the
// shared one unless told otherwise). With SDL_AUDIODRIVER=dummy it runs without any sound hardware.
class AudioDevice {
public:
    explicit AudioDevice(Mixer& mixer = Mixer::Shared());
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens and starts the device; false (logged) when there is none, in which case nothing plays.
    bool Open();
    void Close();
    bool isOpen() const { return _device != 0; }

private:
    static void Callback(void* mixer, Uint8* stream, int length);

    Mixer& _mixer;
    SDL_AudioDeviceID _device = 0;
};

} // namespace Quillane
