#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

namespace Quillane {

// One page of a story read aloud: its picture, its narration and the lines of the text it shows.
struct ReadAloudGroup {
    std::string Image;              // resource path of the page's picture
    std::string Audio;              // resource path of the narration; empty: a silent page
    std::int32_t StartSentence = 0; // index in the text's Sentences of the page's first line
    std::int32_t EndSentence = 0;   // index of its last line, inclusive
};
BOOST_DESCRIBE_STRUCT(ReadAloudGroup, (), (Image, Audio, StartSentence, EndSentence))

} // namespace Quillane
