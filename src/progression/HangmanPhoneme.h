#pragma once

#include <boost/describe.hpp>
#include <string>

namespace Quillane {

// One grapheme of a dictation word, or a decoy: what the pea shows and the clip of its sound.
struct HangmanPhoneme {
    std::string sound;    // resource path of the grapheme's sound; its identity
    std::string grapheme; // the letters on the pea
    bool silent = false;  // not pronounced in this word: its pea greys once the word is written
};
BOOST_DESCRIBE_STRUCT(HangmanPhoneme, (), (sound, grapheme, silent))

} // namespace Quillane
