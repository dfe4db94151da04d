#pragma once

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Quillane {

// When each word of a narration is said: the `<clip>.words.json` the voice build writes beside each
// clip ({"words": [{"text", "start_time", "end_time"}]}, seconds from the clip's start).
struct NarrationWord {
    std::string text;
    float start_time = 0;
    float end_time = 0;
};
BOOST_DESCRIBE_STRUCT(NarrationWord, (), (text, start_time, end_time))

struct NarrationWords {
    std::vector<NarrationWord> words;

    // The narration words matched to a page's words, in order: entry k is the page word said by
    // narration word k, or -1 when none matches (compared without case or punctuation).
    std::vector<int> MatchTo(const std::vector<std::string>& pageWords) const;
    // The narration word being said at `seconds`: from its start until the next one starts (or its own
    // end, for the last); -1 outside.
    int SpokenAt(float seconds) const;
};
BOOST_DESCRIBE_STRUCT(NarrationWords, (), (words))

} // namespace Quillane
