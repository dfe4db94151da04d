#pragma once

#include "voicegen/LoudnessNormalizer.h"
#include "voicegen/SpeechSynthesizer.h"

#include <filesystem>
#include <string>

namespace Quillane::Tools {

// Speaks a page: espeak-ng's French voice (the voice tables' settings: 130 words a minute), the
// long silences cut and the set's loudness, encoded to MP3 by the ffmpeg tool (22,050 Hz mono,
// 64 kbit/s), with the words' times from the synthesizer's word events in the transcription shape
// ({"words": [{"text", "start_time", "end_time"}]}). A page whose text and settings match its stamp
// keeps its files.
class PageNarrator {
public:
    PageNarrator(SpeechSynthesizer& synthesizer, std::filesystem::path stamps);

    // Writes <base>.mp3 and <base>.words.json; returns false when they were already current.
    bool Narrate(const std::string& text, const std::filesystem::path& base);

private:
    SpeechSynthesizer& _synthesizer;
    LoudnessNormalizer _normalizer;
    std::filesystem::path _stamps;
    std::string _settingsKey;
};

} // namespace Quillane::Tools
