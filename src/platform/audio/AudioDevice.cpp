/*
 * Connects an SDL playback device to the mixer, whose Mix is called from SDL's audio callback for
 * each block. Open requests the mixer's current format, tells the mixer what was really obtained,
 * and only then starts playback. The mixer is held by reference and must outlive the open device.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/core/Log.h"

#include <SDL.h>

namespace Quillane {

AudioDevice::AudioDevice(Mixer& mixer) : _mixer(mixer) {
}

AudioDevice::~AudioDevice() {
    Close();
}

void AudioDevice::Callback(void* mixer, Uint8* stream, int length) {
    auto* self = static_cast<Mixer*>(mixer);
    // SDL gives the length in bytes: 8192 bytes hold 2048 floats, which is 1024 stereo frames.
    const int frames = length / static_cast<int>(sizeof(float)) / self->channels();
    self->Mix(reinterpret_cast<float*>(stream), frames);
}

bool AudioDevice::Open() {
    if (_device != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error("No audio: {}", SDL_GetError());
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = _mixer.frequency();
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(_mixer.channels());
    wanted.samples = 1024;
    wanted.callback = &AudioDevice::Callback;
    wanted.userdata = &_mixer;
    SDL_AudioSpec obtained{};
    // SDL may change the rate and channel count but not the sample format, so the callback can
    // rely on floats.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (_device == 0) {
        Log::Error("No audio device: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The device opens paused, so the mixer has its format before the first callback.
    _mixer.SetFormat(obtained.freq, obtained.channels);
    Log::Info("Audio output: {} Hz, {} channels ({})", obtained.freq, obtained.channels,
              SDL_GetCurrentAudioDriver());
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void AudioDevice::Close() {
    if (_device == 0) return;
    SDL_CloseAudioDevice(_device);
    _device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace Quillane
