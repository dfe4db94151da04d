#pragma once

#include "voicegen/VoiceSettings.h"

#include <cstdint>
#include <espeak-ng/speak_lib.h>
#include <string>
#include <vector>

namespace Quillane::Tools {

// A word as the synthesizer reports it: where it sits in the text (in characters) and when it starts.
struct WordEvent {
    int textPosition = 0; // 1-based character index of the word's first character
    int length = 0;       // in characters
    int startMs = 0;
};

struct RawSpeech {
    std::vector<std::int16_t> samples;
    int sampleRate = 0;
    std::vector<WordEvent> words;
};

// The espeak-ng engine. Its C API keeps global state and cannot be started again once stopped: make one
// synthesizer per process and share it.
class SpeechSynthesizer {
public:
    explicit SpeechSynthesizer(const VoiceSettings& settings);
    ~SpeechSynthesizer();
    SpeechSynthesizer(const SpeechSynthesizer&) = delete;
    SpeechSynthesizer& operator=(const SpeechSynthesizer&) = delete;

    // UTF-8 text; [[...]] is read as espeak-ng phoneme input. Throws when synthesis fails.
    RawSpeech Synthesize(const std::string& text);
    const std::string& EngineVersion() const { return _engineVersion; }
    int SampleRate() const { return _sampleRate; }
    const VoiceSettings& Settings() const { return _settings; }

private:
    static int OnSynth(short* samples, int count, espeak_EVENT* events);

    VoiceSettings _settings;
    std::string _engineVersion;
    int _sampleRate = 0;
};

} // namespace Quillane::Tools
