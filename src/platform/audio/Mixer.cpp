/*
 * Mixes the voices of all sources into one block of interleaved floats. Control calls edit a
 * source through Change, and Mix walks the same table under the same lock, so neither sees the
 * other's work half done. For each source, Render adds its voices to a shared scratch buffer,
 * advances their positions and reports those that ended. The source's tap then receives that
 * buffer before it is added to the output, which is clamped once all sources are in.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace Quillane {

namespace {

// The clip's sample for output channel `channel` at clip frame `frame`.
float SampleAt(const AudioClip& clip, int frame, int channel, int outputChannels) {
    // The frame must lie inside the clip; Render ensures this for both frames it reads.
    const std::span<const float> data = clip.data();
    const int clipChannels = clip.channels();
    const size_t base = static_cast<size_t>(frame) * static_cast<size_t>(clipChannels);
    if (clipChannels == outputChannels) return data[base + static_cast<size_t>(channel)];
    if (clipChannels == 1) return data[base];
    if (outputChannels == 1) {
        float sum = 0;
        for (int c = 0; c < clipChannels; ++c)
            sum += data[base + static_cast<size_t>(c)];
        return sum / static_cast<float>(clipChannels);
    }
    // Channels wrap around: a stereo clip on 4 outputs plays 0, 1, 0, 1, while a 6-channel clip on
    // stereo output uses just its first two.
    return data[base + static_cast<size_t>(channel % clipChannels)];
}

} // namespace

Mixer::Mixer(int frequency, int channels)
    : _frequency(std::max(frequency, 1)), _channels(std::max(channels, 1)) {
}

Mixer& Mixer::Shared() {
    static Mixer s_mixer(48000, 2);
    return s_mixer;
}

void Mixer::SetFormat(int frequency, int channels) {
    // Both values change under one lock, so a block is not mixed with a new rate and an old
    // channel count.
    std::lock_guard lock(_mutex);
    _frequency = std::max(frequency, 1);
    _channels = std::max(channels, 1);
}

int Mixer::frequency() const {
    std::lock_guard lock(_mutex);
    return _frequency;
}

int Mixer::channels() const {
    std::lock_guard lock(_mutex);
    return _channels;
}

Mixer::SourceId Mixer::CreateSource() {
    std::lock_guard lock(_mutex);
    const SourceId id = _nextSource++;
    _sources.emplace(id, Source{});
    return id;
}

void Mixer::DestroySource(SourceId source) {
    // Declared outside the locked block so the tap's captured objects are destroyed after
    // unlocking. A destructor among them that called the mixer would otherwise deadlock on this
    // non-recursive mutex.
    Tap released;
    {
        std::lock_guard lock(_mutex);
        auto found = _sources.find(source);
        if (found == _sources.end()) return;
        released = std::move(found->second.tap);
        _sources.erase(found);
    }
}

// The caller must hold the lock, and may use the pointer only while holding it.
Mixer::Source* Mixer::Find(SourceId source) {
    auto found = _sources.find(source);
    return found == _sources.end() ? nullptr : &found->second;
}

const Mixer::Source* Mixer::Find(SourceId source) const {
    auto found = _sources.find(source);
    return found == _sources.end() ? nullptr : &found->second;
}

void Mixer::Play(SourceId source, std::shared_ptr<const AudioClip> clip) {
    if (!clip) return;
    Change(source, [&](Source& found) {
        // Play on a paused source resumes its clip; otherwise it starts (or restarts) it.
        if (!found.paused || !found.main || found.main->clip != clip)
            found.main = Voice{std::move(clip), 0.0, 1.0f};
        // Pause covers the whole source, so starting another clip also lets its waiting one-shots
        // continue.
        found.paused = false;
    });
}

void Mixer::PlayOneShot(SourceId source, std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) return;
    Change(source, [&](Source& found) {
        // On a paused source the voice waits at its start until the pause ends.
        found.oneShots.push_back(Voice{std::move(clip), 0.0, volumeScale});
    });
}

void Mixer::Stop(SourceId source) {
    Change(source, [](Source& found) {
        found.main.reset();
        found.oneShots.clear();
        // Without this, a one-shot played after Pause and Stop would stay silent.
        found.paused = false;
    });
}

void Mixer::SetPaused(SourceId id, bool paused) {
    Change(id, [&](Source& source) { source.paused = paused; });
}

void Mixer::SetVolume(SourceId id, float volume) {
    Change(id, [&](Source& source) { source.volume = volume; });
}

void Mixer::SetPitch(SourceId id, float pitch) {
    // A non-finite pitch would spoil the position that Render turns into a frame index, so it
    // becomes 1. At pitch 0 a voice stands still and does not end, so IsPlaying stays true.
    Change(id, [&](Source& source) { source.pitch = std::isfinite(pitch) ? std::max(pitch, 0.0f) : 1.0f; });
}

void Mixer::SetLoop(SourceId id, bool loop) {
    Change(id, [&](Source& source) { source.loop = loop; });
}

void Mixer::SetMute(SourceId id, bool mute) {
    Change(id, [&](Source& source) { source.mute = mute; });
}

void Mixer::SetTap(SourceId source, Tap tap) {
    // The replaced tap is destroyed with the argument, outside the lock.
    Change(source, [&](Source& found) { std::swap(found.tap, tap); });
}

void Mixer::SetTime(SourceId source, float seconds) {
    // Clamping would let NaN through, so such values are refused beforehand.
    if (!std::isfinite(seconds)) return;
    Change(source, [&](Source& found) {
        if (!found.main) return;
        const AudioClip& clip = *found.main->clip;
        // Positions count clip frames: 1.5 seconds at 44100 Hz is 66150. Seeking to the very end
        // finishes the voice in the next block, or wraps it when looping.
        found.main->position = std::clamp(static_cast<double>(seconds) * clip.frequency(), 0.0,
                                          static_cast<double>(clip.samples()));
    });
}

bool Mixer::IsPlaying(SourceId source) const {
    std::lock_guard lock(_mutex);
    const Source* found = Find(source);
    return found != nullptr && !found->paused && (found->main || !found->oneShots.empty());
}

float Mixer::Time(SourceId source) const {
    std::lock_guard lock(_mutex);
    const Source* found = Find(source);
    if (found == nullptr || !found->main) return 0.0f;
    return static_cast<float>(found->main->position / found->main->clip->frequency());
}

bool Mixer::Render(Voice& voice, const Source& source, bool loop, float* buffer, int frames) const {
    const AudioClip& clip = *voice.clip;
    const int length = clip.samples();
    // Ends an empty clip even when looping, which also keeps the fmod below from dividing by zero.
    if (length == 0) return false;
    // Clip frames per output frame: a 24000 Hz clip on a 48000 Hz output moves 0.5 at pitch 1 and
    // 1.0 at pitch 2.
    const double step = static_cast<double>(source.pitch) * clip.frequency() / _frequency;
    // Muting only zeroes the gain; the voice still advances and can end.
    const float gain = source.mute ? 0.0f : source.volume * voice.volumeScale;
    for (int frame = 0; frame < frames; ++frame) {
        if (voice.position >= length) {
            if (!loop) return false;
            // Keeps the overshoot so the loop stays in time: with length 100, position 100.5
            // continues at 0.5. It also copes with a step longer than the clip.
            voice.position = std::fmod(voice.position, static_cast<double>(length));
        }
        const int index = static_cast<int>(voice.position);
        // A looping voice blends its last frame into its first; any other holds its last frame.
        const int next = index + 1 < length ? index + 1 : (loop ? 0 : index);
        const auto fraction = static_cast<float>(voice.position - index);
        float* out = buffer + static_cast<size_t>(frame) * static_cast<size_t>(_channels);
        for (int channel = 0; channel < _channels; ++channel) {
            const float a = SampleAt(clip, index, channel, _channels);
            const float b = SampleAt(clip, next, channel, _channels);
            // Adds rather than assigns, because a source's voices share the buffer. At position
            // 10.25 with a = 0.4 and b = 0.8, the sample is 0.5 before gain.
            out[channel] += gain * (a + (b - a) * fraction);
        }
        voice.position += step;
    }
    // A voice that reached its end exactly at the block's end is over too.
    return loop || voice.position < length;
}

void Mixer::Mix(float* output, int frames) {
    std::lock_guard lock(_mutex);
    const size_t count = static_cast<size_t>(frames) * static_cast<size_t>(_channels);
    std::fill(output, output + count, 0.0f);
    _scratch.resize(count);
    for (auto& [id, source] : _sources) {
        // A skipped source keeps its positions, and its tap is not called for this block.
        if (source.paused || (!source.main && source.oneShots.empty())) continue;
        std::fill(_scratch.begin(), _scratch.end(), 0.0f);
        if (source.main && !Render(*source.main, source, source.loop, _scratch.data(), frames))
            source.main.reset();
        // The predicate does the rendering: erase_if calls it once per voice, so each one-shot is
        // mixed once and removed when it ends.
        std::erase_if(source.oneShots,
                      [&](Voice& voice) { return !Render(voice, source, false, _scratch.data(), frames); });
        // The tap sees values before clamping, so overlapping voices may exceed 1 here.
        if (source.tap) source.tap(std::span<const float>(_scratch.data(), count), _channels);
        for (size_t i = 0; i < count; ++i)
            output[i] += _scratch[i];
    }
    // Clamping waits until every source is added: 0.8 and 0.5 become 1.0, whereas 0.8, 0.5 and
    // -0.6 still give 0.7.
    for (size_t i = 0; i < count; ++i)
        output[i] = std::clamp(output[i], -1.0f, 1.0f);
}

} // namespace Quillane
