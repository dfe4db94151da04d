/*
 * Follows a narration on a shared audio source and raises each word as the sound reaches it. Start
 * puts the clip on the source, plays it and launches WatchLoop, which repeats Watch until that
 * returns false. Watch keeps the last position seen, from which it tells a finished narration from
 * a paused one once the source is silent.
 */
#include "library/BookPageSynchronizer.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

#include <cmath>

namespace Quillane {

BookPageSynchronizer::BookPageSynchronizer(Ref<AudioSource> source, std::shared_ptr<const AudioClip> clip,
                                           std::vector<QuillaneAPI::BookPageTranscriptionWord> words)
    : _source(std::move(source)), _clip(std::move(clip)), _words(std::move(words)) {
}

std::string BookPageSynchronizer::LowerCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because 0xC3 held in a signed char would be negative and match none of the
        // comparisons below.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 'A' && c <= 'Z') {
            out.push_back(static_cast<char>(c + 32));
        } else if (c == 0xC3 && i + 1 < text.size()) {
            // À..Þ (but ×) are C3 80..9E; their small letters are 0x20 further.
            auto next = static_cast<unsigned char>(text[++i]);
            // É is C3 89 and becomes C3 A9.
            if (next >= 0x80 && next <= 0x9E && next != 0x97) next = static_cast<unsigned char>(next + 0x20);
            out.push_back(static_cast<char>(c));
            out.push_back(static_cast<char>(next));
        } else if (c == 0xC5 && i + 1 < text.size() &&
                   (static_cast<unsigned char>(text[i + 1]) == 0x92 ||
                    static_cast<unsigned char>(text[i + 1]) == 0xB8)) {
            // Œ → œ, Ÿ → ÿ
            const bool oe = static_cast<unsigned char>(text[++i]) == 0x92;
            // The small ÿ has another first byte than its capital, so the pair is replaced whole.
            out += oe ? "\xC5\x93" : "\xC3\xBF";
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

void BookPageSynchronizer::Start(Component& runner) {
    if (!_source) return;
    // A page without narration is finished at once, so whoever waits for its end can go on.
    if (!_clip) {
        OnSynchronizeFinished.Invoke();
        return;
    }
    // The source is shared: a narration already playing is left alone, and no second watch starts.
    if (_source->isPlaying()) return;
    if (_source->clip() != _clip) _source->SetClip(_clip);
    _source->Play();
    // Back to zero, or the end reached by an earlier reading could make an early pause look like a
    // finish.
    _position = 0;
    runner.StartTask(WatchLoop());
}

// Only pauses the source. The watch is not told; its next look finds the source silent and ends
// it.
void BookPageSynchronizer::Stop() {
    if (_source && _source->isPlaying()) _source->Pause();
}

Task BookPageSynchronizer::WatchLoop() {
    while (Watch())
        co_await WaitSeconds{WATCH_SECONDS};
}

bool BookPageSynchronizer::Watch() {
    if (!_source || !_clip) return false;
    if (_source->isPlaying() && _source->clip() == _clip) {
        _position = _source->time();
        for (const QuillaneAPI::BookPageTranscriptionWord& word : _words)
            if (word.start_time < _position && _position < word.end_time &&
                word.start_time != currentTransWordStartTime) {
                currentTransWordStartTime = word.start_time;
                OnTextSynchronized.Invoke(LowerCase(word.text));
            }
        return true;
    }
    // The last look may come a little before the end, hence the rounding. For a clip of 12.4 s the
    // limit is 12: stopping at 11.3 rounds up to 12 and finishes, stopping at 10.9 gives 11 and
    // counts as a pause.
    if (!_source->isPlaying() && std::ceil(_position) >= std::round(_clip->length()))
        OnSynchronizeFinished.Invoke();
    return false;
}

} // namespace Quillane
