#pragma once

#include "platform/audio/IAudioInput.h"

#include <SDL_audio.h>

namespace Quillane {

// The default recording device through SDL, in float format at the rate and channel count asked for
// (SDL converts what the hardware gives).
class SdlAudioInput final : public IAudioInput {
public:
    explicit SdlAudioInput(int sampleRate = 48000, int channels = 1)
        : _rate(sampleRate), _channels(channels) {}
    ~SdlAudioInput() override { Stop(); }
    SdlAudioInput(const SdlAudioInput&) = delete;
    SdlAudioInput& operator=(const SdlAudioInput&) = delete;

    bool Start(Receiver receiver) override;
    void Stop() override;
    int sampleRate() const override { return _rate; }
    int channels() const override { return _channels; }

private:
    static void Callback(void* self, Uint8* stream, int length);

    int _rate;
    int _channels;
    Receiver _receiver;
    SDL_AudioDeviceID _device = 0;
};

} // namespace Quillane
