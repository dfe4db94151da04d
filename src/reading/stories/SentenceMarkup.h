#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quillane {

// The reading texts' sentence markup: words between single spaces, "[link]" joining two words by a
// liaison mark, <mute>…</mute> around silent letters, and any other rich-text tag.
class SentenceMarkup {
public:
    struct Word {
        std::string text;     // as written, tags included
        bool liaison = false; // a liaison mark joins it to the next word
    };

    // Every word in reading order: split at each single space (two spaces give an empty word between
    // them), then each piece at "[link]".
    static std::vector<Word> Words(std::string_view sentence);
    // Silent letters shown grey: <mute>x</mute> becomes <color="grey">x</color>.
    static std::string ShowMute(const std::string& text);
    // The word without its tags and punctuation (any Unicode punctuation), case kept: l'ami, → lami.
    static std::string BareText(const std::string& text);
    // The word's sound: "GameSounds/ReadAlone/" + its bare text.
    static std::string SoundPath(const std::string& text);
};

} // namespace Quillane
