#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Quillane {

// A sound decoded once into interleaved float PCM (-1..1) at its own rate and channel count; immutable
// once made, so the mixer's thread reads it without locking. Files (WAV, Ogg Vorbis, MP3, anything FFmpeg
// reads) are decoded with FFmpeg's libavformat/libavcodec and converted with libswresample; FFmpeg rather
// than SDL_mixer because the same decoder then serves the library's downloaded MP3 narration from memory.
class AudioClip {
public:
    // A clip made from samples (recordings, generated sounds). `samples` holds frames × channels values.
    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);

    // Decodes a file; nullptr (logged) when it holds no readable audio.
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file);
    // Decodes an encoded file held in memory (a downloaded MP3); nullptr (logged) when unreadable.
    static std::shared_ptr<AudioClip> Decode(std::string name, std::span<const std::uint8_t> bytes);

    // Lets Resources load clips by path ("WorldWideSounds/chat" finds chat.ogg, .wav or .mp3, in this order).
    static void RegisterResourceLoader();

    const std::string& name() const { return _name; }
    int channels() const { return _channels; }
    int frequency() const { return _frequency; }
    // Length in sample frames.
    int samples() const { return _frames; }
    // Length in seconds.
    float length() const {
        return _frequency > 0 ? static_cast<float>(_frames) / static_cast<float>(_frequency) : 0.0f;
    }
    // Interleaved samples, frames × channels values.
    std::span<const float> data() const { return _data; }

private:
    std::string _name;
    std::vector<float> _data;
    int _channels;
    int _frequency;
    int _frames;
};

} // namespace Quillane
