#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Quillane::Tools {

// Brings clips to one loudness through sox: the offset and the clicks at the ends taken away, its stats
// measure the clip's RMS level over the whole clip, then the gain that takes it to the target is applied
// with sox's limiter, so that no peak clips.
class LoudnessNormalizer {
public:
    explicit LoudnessNormalizer(double targetRmsDb);
    ~LoudnessNormalizer();
    LoudnessNormalizer(const LoudnessNormalizer&) = delete;
    LoudnessNormalizer& operator=(const LoudnessNormalizer&) = delete;

    // The clip (16-bit mono) at the target level; a silent clip comes back as it is.
    std::vector<std::int16_t> Normalize(const std::vector<std::int16_t>& samples, int sampleRate) const;
    // sox stats' "RMS lev dB" of a WAV file; -inf for silence.
    static double RmsDb(const std::filesystem::path& wav);

private:
    double _targetRmsDb;
    std::filesystem::path _folder; // scratch files of the clips on their way through sox
};

} // namespace Quillane::Tools
