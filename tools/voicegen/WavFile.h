#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Tools {

// 16-bit PCM RIFF/WAVE, the format every voice clip is shipped in.
struct WavFile {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples; // interleaved

    static std::string Encode(const std::vector<std::int16_t>& monoSamples, int sampleRate);
    // None when the bytes are not a 16-bit PCM WAVE file.
    static std::optional<WavFile> Decode(std::string_view bytes);
    double DurationSeconds() const;
};

} // namespace Quillane::Tools
