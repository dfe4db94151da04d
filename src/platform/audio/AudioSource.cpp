/*
 * Forwards a component's playback controls to one mixer source that lives exactly as long as the
 * component. Starting a sound requires the component to be active and enabled, while settings pass
 * through at any time. Clip and settings are also kept here, so their getters need no mixer lock.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

namespace Quillane {

AudioSource::AudioSource(Mixer& mixer) : _mixer(mixer), _source(mixer.CreateSource()) {
}

AudioSource::~AudioSource() {
    _mixer.DestroySource(_source);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves it playing; a different one also ends the one-shots.
    if (clip == _clip) return;
    _mixer.Stop(_source);
    _clip = std::move(clip);
}

void AudioSource::Play() {
    if (_clip && isActiveAndEnabled()) _mixer.Play(_source, _clip);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (isActiveAndEnabled()) _mixer.PlayOneShot(_source, std::move(clip), volumeScale);
}

void AudioSource::Stop() {
    _mixer.Stop(_source);
}

void AudioSource::Pause() {
    _mixer.SetPaused(_source, true);
}

void AudioSource::UnPause() {
    _mixer.SetPaused(_source, false);
}

bool AudioSource::isPlaying() const {
    return _mixer.IsPlaying(_source);
}

float AudioSource::time() const {
    return _mixer.Time(_source);
}

void AudioSource::SetTime(float seconds) {
    _mixer.SetTime(_source, seconds);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    _mixer.SetVolume(_source, _volume);
}

void AudioSource::SetPitch(float pitch) {
    // Keeps the value as given, though the mixer limits its own copy: after -1, pitch() returns -1
    // while playback uses 0.
    _pitch = pitch;
    _mixer.SetPitch(_source, pitch);
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    _mixer.SetLoop(_source, loop);
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    _mixer.SetMute(_source, mute);
}

void AudioSource::SetOutputTap(Mixer::Tap tap) {
    _mixer.SetTap(_source, std::move(tap));
}

void AudioSource::OnDisable() {
    // The voices are dropped, not paused, so Play afterwards starts from the beginning.
    _mixer.Stop(_source);
}

} // namespace Quillane
