/*
 * Records from the default SDL capture device and passes each buffer of floats to the receiver
 * given to Start. SDL calls Callback on its own audio thread, so the receiver runs there and not
 * on the caller's thread.
 */
#include "platform/audio/SdlAudioInput.h"

#include "platform/core/Log.h"

#include <SDL.h>

namespace Quillane {

bool SdlAudioInput::Start(Receiver receiver) {
    Stop();
    if ((SDL_WasInit(SDL_INIT_AUDIO) & SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("Microphone: no sound system: {}", SDL_GetError());
        return false;
    }
    // Set before the device opens, so it is in place by the first callback.
    _receiver = std::move(receiver);
    SDL_AudioSpec wanted{};
    wanted.freq = _rate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(_channels);
    wanted.samples = 1024;
    wanted.callback = &SdlAudioInput::Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // The final 0 permits no format changes, so SDL converts to the wanted spec.
    _device = SDL_OpenAudioDevice(nullptr, 1, &wanted, &obtained, 0);
    if (_device == 0) {
        Log::Warning("Microphone: none to record with: {}", SDL_GetError());
        _receiver = nullptr;
        return false;
    }
    // SDL opens devices paused; capture begins here.
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void SdlAudioInput::Stop() {
    if (_device == 0) return;
    SDL_CloseAudioDevice(_device); // waits for a callback in progress
    _device = 0;
    _receiver = nullptr;
}

void SdlAudioInput::Callback(void* self, Uint8* stream, int length) {
    auto& input = *static_cast<SdlAudioInput*>(self);
    // length counts bytes: 4096 bytes give 1024 floats, or 512 frames in stereo.
    if (input._receiver)
        input._receiver(
            {reinterpret_cast<const float*>(stream), static_cast<std::size_t>(length) / sizeof(float)});
}

} // namespace Quillane
