#pragma once

#include "voicegen/SpeechSynthesizer.h"
#include "voicegen/VoiceSettings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quillane::Tools {

// A word of a clip with its times in seconds from the clip's start (the shape of a narration transcription).
struct TimedWord {
    std::string text;
    double startTime = 0;
    double endTime = 0;
};

// A finished clip: the synthesizer's speech with its long silences cut, and the words' times in the cut clip.
class SpeechClip {
public:
    // spoken is what the synthesizer read; the words' texts come from shown, the text as written, when both
    // have the same words (respellings replace a word by a word).
    static SpeechClip FromSpeech(const RawSpeech& speech, const std::string& spoken, const std::string& shown,
                                 const VoiceSettings& settings);

    const std::vector<std::int16_t>& Samples() const { return _samples; }
    int SampleRate() const { return _sampleRate; }
    const std::vector<TimedWord>& Words() const { return _words; }
    double DurationSeconds() const;

    // {"words": [{"text": …, "start_time": …, "end_time": …}, …]}
    std::string WordsJson() const;

private:
    std::vector<std::int16_t> _samples;
    int _sampleRate = 0;
    std::vector<TimedWord> _words;
};

} // namespace Quillane::Tools
