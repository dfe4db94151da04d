/*
 * Sets up espeak-ng with one voice and collects its speech in memory. Synthesize hands the engine
 * a pointer to a local RawSpeech, and the engine passes it back with the events to OnSynth, which
 * appends to it. This works because the output is synchronous: the speech is complete before
 * Synthesize returns.
 */
#include "voicegen/SpeechSynthesizer.h"

#include <espeak-ng/speak_lib.h>
#include <stdexcept>

namespace Quillane::Tools {

SpeechSynthesizer::SpeechSynthesizer(const VoiceSettings& settings) : _settings(settings) {
    // Returns the sample rate, or a negative value on failure. Without DONT_EXIT, missing voice
    // data would end the process instead of reaching the check below.
    _sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (_sampleRate <= 0)
        throw std::runtime_error("espeak-ng could not start (is espeak-ng-data installed?)");
    _engineVersion = espeak_Info(nullptr);
    if (espeak_SetVoiceByName(settings.voice.c_str()) != EE_OK)
        throw std::runtime_error("espeak-ng has no voice \"" + settings.voice + "\"");
    espeak_SetParameter(espeakRATE, settings.wordsPerMinute, 0);
    espeak_SetParameter(espeakPITCH, settings.pitch, 0);
    espeak_SetSynthCallback(&SpeechSynthesizer::OnSynth);
}

SpeechSynthesizer::~SpeechSynthesizer() {
    espeak_Terminate();
}

// Called several times for one text, each time with the next piece of sound, so it appends. The
// samples may be null when only events arrive; the event list always ends with a terminator.
// Returning 0 tells the engine to go on.
int SpeechSynthesizer::OnSynth(short* samples, int count, espeak_EVENT* event) {
    auto* speech = static_cast<RawSpeech*>(event->user_data);
    if (samples && count > 0) speech->samples.insert(speech->samples.end(), samples, samples + count);
    for (; event->type != espeakEVENT_LIST_TERMINATED; ++event)
        if (event->type == espeakEVENT_WORD)
            speech->words.push_back({event->text_position, event->length, event->audio_position});
    return 0;
}

RawSpeech SpeechSynthesizer::Synthesize(const std::string& text) {
    RawSpeech speech;
    speech.sampleRate = _sampleRate;
    // The size includes the closing zero byte. The espeakPHONEMES flag is what makes [[...]] be
    // read as phonemes.
    const espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8 | espeakPHONEMES, nullptr, &speech);
    if (result != EE_OK || espeak_Synchronize() != EE_OK)
        throw std::runtime_error("espeak-ng failed on \"" + text + "\"");
    return speech;
}

} // namespace Quillane::Tools
