/*
 * Cuts the silence around synthesized speech and works out when each word sounds in the cut clip.
 * The spoken text is split into words with character ranges, the synthesizer's events are matched
 * to those ranges, and the samples between one word's start and the next are searched for sound.
 * Until the last step all positions refer to the uncut recording; only then are they moved to the
 * clip's own start. WordsJson writes the result.
 */
#include "voicegen/SpeechClip.h"

#include <algorithm>
#include <boost/json.hpp>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace Quillane::Tools {

namespace {

// Samples quieter than this are silence (espeak-ng pads its output with near-zero samples).
constexpr int SILENCE_LEVEL = 150;

// A word of the text as the reader sees it: a run of characters between spaces, without the punctuation
// around it ("t’aider" stays one word, where espeak-ng reports only its "t").
struct TextWord {
    int firstCharacter = 0; // 0-based character index
    // One past the last character, so the range is half open.
    int endCharacter = 0;
    std::string text;
    int startMs = -1; // from the first synthesizer word event inside it
};

// 0xA0 and 0x202F are the no-break spaces that French sets inside its quotes and before signs such
// as "!". Counting them as spaces leaves such a sign as a run of its own, which SplitWords drops.
bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0xA0 || c == 0x202F;
}

bool IsPunctuation(char32_t c) {
    return std::u32string_view(U".,;:!?\"()«»…–—").find(c) != std::u32string_view::npos;
}

// Splits UTF-8 into code points, each with its own bytes, so that indexes count characters as the
// synthesizer's events do. The lead byte gives the length and its low bits, and each following
// byte adds six: "é" is C3 A9, so 3 shifted by six, plus 0x29, is 0xE9. A sequence cut short by
// the end of the text is decoded from the bytes there are.
std::vector<std::pair<char32_t, std::string>> Characters(const std::string& text) {
    std::vector<std::pair<char32_t, std::string>> characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        characters.emplace_back(code, text.substr(i, length));
        i += length;
    }
    return characters;
}

// Punctuation is trimmed only at the two ends of a run, and the ranges still count the characters
// of the whole text: "« Oui, non »" gives "Oui" at 2 to 5 and "non" at 7 to 10. A run of
// punctuation alone gives no word.
std::vector<TextWord> SplitWords(const std::string& text) {
    const auto characters = Characters(text);
    std::vector<TextWord> words;
    for (int i = 0; i < static_cast<int>(characters.size());) {
        if (IsSpace(characters[i].first)) {
            ++i;
            continue;
        }
        int end = i;
        while (end < static_cast<int>(characters.size()) && !IsSpace(characters[end].first))
            ++end;
        int first = i, last = end;
        while (first < last && IsPunctuation(characters[first].first))
            ++first;
        while (last > first && IsPunctuation(characters[last - 1].first))
            --last;
        // Phoneme input ([[S]]) is a sound, not a written word.
        const bool phonemes = end - i >= 2 && characters[i].first == '[' && characters[i + 1].first == '[';
        if (first < last && !phonemes) {
            TextWord word{first, last, {}};
            for (int k = first; k < last; ++k)
                word.text += characters[k].second;
            words.push_back(std::move(word));
        }
        i = end;
    }
    return words;
}

// Returns from when nothing in the range is loud. LastSound does the same, so a word with no sound
// gets equal start and end times.
std::size_t FirstSound(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i)
        if (std::abs(samples[i]) > SILENCE_LEVEL) return i;
    return from;
}

// Returns the index after the last loud sample.
std::size_t LastSound(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    std::size_t last = from;
    for (std::size_t i = from; i < to; ++i)
        if (std::abs(samples[i]) > SILENCE_LEVEL) last = i + 1;
    return last;
}

} // namespace

SpeechClip SpeechClip::FromSpeech(const RawSpeech& speech, const std::string& spoken,
                                  const std::string& shown, const VoiceSettings& settings) {
    SpeechClip clip;
    clip._sampleRate = speech.sampleRate;
    const auto& samples = speech.samples;
    const auto loud = [](std::int16_t s) { return std::abs(s) > SILENCE_LEVEL; };
    const auto firstSound = std::find_if(samples.begin(), samples.end(), loud);
    if (firstSound == samples.end()) return clip; // nothing audible: an empty clip, reported by the caller
    // The base of a reverse iterator points one past the element it found, so this is already the
    // end of the sound.
    const auto lastSound = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    const auto msToSamples = [&](double ms) {
        return static_cast<std::ptrdiff_t>(ms * speech.sampleRate / 1000);
    };
    // Keeps leadMs before the first loud sample and tailMs after the last, or less where the
    // recording has less. At 22050 samples a second, 50 ms is 1102 samples, the fraction dropped.
    const auto begin = std::max(samples.begin(), firstSound - msToSamples(settings.leadMs));
    const auto end = std::min(samples.end(), lastSound + msToSamples(settings.tailMs));
    clip._samples.assign(begin, end);

    std::vector<TextWord> words = SplitWords(spoken);
    // Words are paired by position, which only makes sense when both texts split into the same
    // number. Otherwise the spoken spelling stays.
    if (const auto written = SplitWords(shown); written.size() == words.size())
        for (std::size_t i = 0; i < words.size(); ++i)
            words[i].text = written[i].text;
    for (const WordEvent& event : speech.words) {
        // Events count characters from 1, the ranges from 0.
        const int character = event.textPosition - 1;
        const auto word = std::find_if(words.begin(), words.end(), [&](const TextWord& w) {
            return character >= w.firstCharacter && character < w.endCharacter;
        });
        // The first event inside a word sets its start; later ones in the same word are ignored,
        // as are events of no length.
        if (event.length > 0 && word != words.end() && word->startMs < 0) word->startMs = event.startMs;
    }
    // A word without an event has no known time and is left out of the clip's words. This must
    // come before the loop below, which takes the next entry's start as a word's end.
    std::erase_if(words, [](const TextWord& w) { return w.startMs < 0; });

    const std::size_t offset = static_cast<std::size_t>(begin - samples.begin());
    const double rate = speech.sampleRate;
    // Turns an index in the recording into seconds in the clip: with 2205 samples cut from the
    // front at 22050 a second, sample 4410 is at 0.1 s. The clamp uses the clip's duration, so its
    // samples and rate must already be set.
    const auto inClip = [&](std::size_t sample) {
        return std::clamp((static_cast<double>(sample) - static_cast<double>(offset)) / rate, 0.0,
                          clip.DurationSeconds());
    };
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto from = std::min(static_cast<std::size_t>(msToSamples(words[i].startMs)), samples.size());
        const auto next = i + 1 < words.size() ? static_cast<std::size_t>(msToSamples(words[i + 1].startMs))
                                               : samples.size();
        // Keeps the range valid if the next event starts earlier than this one or past the
        // recording; the range is then empty or ends with the samples.
        const auto to = std::clamp(next, from, samples.size());
        // A word lasts from its first sound to its last, not over the pauses around it.
        clip._words.push_back({std::move(words[i].text), inClip(FirstSound(samples, from, to)),
                               inClip(LastSound(samples, from, to))});
    }
    return clip;
}

double SpeechClip::DurationSeconds() const {
    return _sampleRate > 0 ? static_cast<double>(_samples.size()) / _sampleRate : 0.0;
}

std::string SpeechClip::WordsJson() const {
    // Times are written with three decimals (milliseconds), as a person would write them.
    const auto seconds = [](double value) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.3f", value);
        return std::string(buffer);
    };
    // The words' texts go through Boost.JSON so that quotes and backslashes are escaped; the times
    // are put in as text to keep their three decimals, 0.1 as 0.100.
    std::string json = "{\"words\": [";
    for (std::size_t i = 0; i < _words.size(); ++i)
        json += std::string(i ? ",\n  " : "\n  ") +
                "{\"text\": " + boost::json::serialize(boost::json::string(_words[i].text)) +
                ", \"start_time\": " + seconds(_words[i].startTime) +
                ", \"end_time\": " + seconds(_words[i].endTime) + "}";
    return json + (_words.empty() ? "]}\n" : "\n]}\n");
}

} // namespace Quillane::Tools
