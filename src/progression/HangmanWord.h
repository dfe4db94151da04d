#pragma once

#include "progression/HangmanPhoneme.h"

#include <boost/describe.hpp>
#include <string>
#include <vector>

namespace Quillane {

// One word of a dictation level.
struct HangmanWord {
    std::string completeWord;  // the word written out
    std::string completeSound; // resource path of the spoken word (may be empty)
    // The word's picture: a resource path of an SVG or PNG, or an emoji glyph (any non-ASCII text).
    std::string image;
    std::vector<HangmanPhoneme> phonemes;     // in writing order, one slot each
    std::vector<HangmanPhoneme> trickAnswers; // decoys

    std::size_t TotalPeas() const { return phonemes.size() + trickAnswers.size(); }
};
BOOST_DESCRIBE_STRUCT(HangmanWord, (), (completeWord, completeSound, image, phonemes, trickAnswers))

} // namespace Quillane
