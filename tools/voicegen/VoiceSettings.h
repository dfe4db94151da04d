#pragma once

#include <string>

namespace Quillane::Tools {

// How every clip is spoken. Part of each clip's stamp: changing a setting regenerates every clip.
struct VoiceSettings {
    std::string voice = "fr";
    int wordsPerMinute = 130; // slower than adult speech, for beginning readers
    int pitch = 50;           // espeak-ng's natural pitch
    int leadMs = 30;          // silence kept before the first sound
    int tailMs = 60;          // silence kept after the last sound
    // Every clip's RMS level over its whole length, in dB of full scale: one loudness for every sound.
    double rmsDb = -20;

    // Text that identifies these settings and the versions of the synthesizer and of sox in a stamp.
    std::string Key(const std::string& engineVersion, const std::string& soxVersion) const;
};

} // namespace Quillane::Tools
