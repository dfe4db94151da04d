#pragma once

#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace Quillane {

// Our software mixer: the audio device's callback calls Mix for each block of interleaved float output.
//
// Sounds play on sources (one per AudioSource). A source has one main voice (Play: restarts, may loop) and
// any number of one-shot voices (PlayOneShot, never looping); its volume, pitch, mute and pause apply to
// all of them. Pitch is applied by resampling with linear interpolation, together with the conversion from
// the clip's rate to the output's; a clip's channels are mapped to the output's (mono is copied to every
// channel, more channels are averaged down to mono).
//
// Thread safety: every call takes one lock; Mix holds it while it renders one block (microseconds), so a
// command from the main thread takes effect at the next block and state read back (IsPlaying, Time) is
// exact. A source's output tap runs inside Mix on the audio thread and must not call back into the mixer.
class Mixer {
public:
    using SourceId = std::uint32_t;
    // Receives a source's own output for each block (interleaved, after volume), before it is summed.
    using Tap = std::function<void(std::span<const float> samples, int channels)>;

    Mixer(int frequency, int channels);

    // The process's mixer, which the audio device feeds from and AudioSource plays on (48 kHz stereo until
    // the device says otherwise).
    static Mixer& Shared();

    // Output format; set by the device once it is open (sounds already playing keep their position).
    void SetFormat(int frequency, int channels);
    int frequency() const;
    int channels() const;

    SourceId CreateSource();
    void DestroySource(SourceId source);

    // Starts `clip` from its beginning as the source's main voice, or restarts it when it already plays;
    // on a paused source whose main voice plays `clip`, resumes instead (as UnPause).
    void Play(SourceId source, std::shared_ptr<const AudioClip> clip);
    void PlayOneShot(SourceId source, std::shared_ptr<const AudioClip> clip, float volumeScale);
    // Ends every voice of the source.
    void Stop(SourceId source);
    void SetPaused(SourceId source, bool paused);
    void SetVolume(SourceId source, float volume);
    // 1 is the clip's own speed; 2 plays twice as fast and an octave up; negative values count as 0.
    void SetPitch(SourceId source, float pitch);
    void SetLoop(SourceId source, bool loop);
    void SetMute(SourceId source, bool mute);
    void SetTap(SourceId source, Tap tap);
    // Moves the main voice to `seconds` into its clip (clamped to the clip); no effect without one.
    void SetTime(SourceId source, float seconds);

    // Whether any voice of the source sounds or waits to (false while paused or when all have ended).
    bool IsPlaying(SourceId source) const;
    // Position of the main voice in seconds, 0 without one.
    float Time(SourceId source) const;

    // Renders `frames` frames into `output` (frames × channels values), replacing what was there.
    void Mix(float* output, int frames);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0; // in the clip's frames
        float volumeScale = 1;
    };
    struct Source {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool mute = false;
        bool paused = false;
        std::optional<Voice> main;
        std::vector<Voice> oneShots;
        Tap tap;
    };

    // Adds one voice into `buffer`; returns false once the voice has ended.
    bool Render(Voice& voice, const Source& source, bool loop, float* buffer, int frames) const;
    Source* Find(SourceId source);
    // Applies `change` to the source under the lock; nothing when the source does not exist.
    template <class F> void Change(SourceId source, F&& change) {
        std::lock_guard lock(_mutex);
        if (Source* found = Find(source)) change(*found);
    }
    const Source* Find(SourceId source) const;

    mutable std::mutex _mutex;
    int _frequency;
    int _channels;
    SourceId _nextSource = 1;
    std::unordered_map<SourceId, Source> _sources;
    std::vector<float> _scratch;
};

} // namespace Quillane
