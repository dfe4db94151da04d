#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Component.h"

#include <memory>

namespace Quillane {

// Plays clips from its object. One main clip (`clip`, started by Play, may loop, has a position `time`)
// and any number of one-shot clips over it (PlayOneShot); Stop, Pause, volume, pitch and mute act on all
// of them. Disabling the component or deactivating its object stops what it plays.
class AudioSource : public Component {
public:
    explicit AudioSource(Mixer& mixer = Mixer::Shared());
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return _clip; }
    // Changing the clip stops the one that played.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    // Starts the clip from its beginning (again, when it already plays); resumes it when paused; nothing
    // without a clip.
    void Play();
    // Plays `clip` once over whatever plays, at volume × volumeScale.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    // True while the main clip or a one-shot sounds; false when paused.
    bool isPlaying() const;

    // Position in the main clip, in seconds; setting it seeks (only while a clip is playing or paused).
    float time() const;
    void SetTime(float seconds);

    float volume() const { return _volume; }
    void SetVolume(float volume);
    float pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool loop() const { return _loop; }
    void SetLoop(bool loop);
    bool mute() const { return _mute; }
    void SetMute(bool mute);

    // Receives every block this source sends to the output (interleaved floats), on the audio thread;
    // an empty function removes it. Reading alone records what it plays through this.
    void SetOutputTap(Mixer::Tap tap);

protected:
    void OnDisable() override;

private:
    Mixer& _mixer;
    Mixer::SourceId _source;
    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _mute = false;
};

} // namespace Quillane
