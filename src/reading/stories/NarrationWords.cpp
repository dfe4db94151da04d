/*
 * Lines up a narration's timed words with the words written on a page, and finds the word being
 * said at a given time. Both sides are reduced to the same bare, case-folded form before they are
 * compared. The match is a single forward pass over the page.
 */
#include "reading/stories/NarrationWords.h"

#include "reading/stories/SentenceMarkup.h"

#include <glib.h>

namespace Quillane {

namespace {

// Tags and punctuation go first, then case, so "L'ami," and "l'ami" both become "lami". The folded
// string belongs to GLib's allocator, hence the copy before g_free.
std::string Folded(const std::string& text) {
    const std::string bare = SentenceMarkup::BareText(text);
    gchar* folded = g_utf8_casefold(bare.c_str(), static_cast<gssize>(bare.size()));
    std::string result = folded != nullptr ? folded : bare;
    g_free(folded);
    return result;
}

} // namespace

std::vector<int> NarrationWords::MatchTo(const std::vector<std::string>& pageWords) const {
    std::vector<std::string> page;
    for (const std::string& word : pageWords)
        page.push_back(Folded(word));
    std::vector<int> match;
    // First page word still open to a match; it moves only on a match. Page "le chat dort" with
    // narration "le petit chat" gives 0, -1, 1: "petit" fails at 1 and 2 and leaves next at 1 for
    // "chat".
    std::size_t next = 0;
    for (const NarrationWord& word : words) {
        const std::string said = Folded(word.text);
        int found = -1;
        // A word said but not written (or written but not said) skips one place at most.
        for (std::size_t k = next; k < page.size() && k <= next + 1; ++k)
            if (!said.empty() && page[k] == said) {
                found = static_cast<int>(k);
                break;
            }
        if (found >= 0) next = static_cast<std::size_t>(found) + 1;
        match.push_back(found);
    }
    return match;
}

int NarrationWords::SpokenAt(float seconds) const {
    for (std::size_t k = 0; k < words.size(); ++k) {
        // A pause belongs to the word before it. With words at 0.2–0.5 and 0.8–1.0, time 0.6 gives
        // 0 and time 1.0 gives -1.
        const float until = k + 1 < words.size() ? words[k + 1].start_time : words[k].end_time;
        if (seconds >= words[k].start_time && seconds < until) return static_cast<int>(k);
    }
    return -1;
}

} // namespace Quillane
