#pragma once

#include <boost/describe.hpp>
#include <string>

namespace Quillane {

// The word written out on the pod once it is spelled: a card drawn at the word's width.
struct HangmanWrittenWordLayout {
    float scale = 0.66f;
    float cardHeight = 2.0f; // in the written word's own units
    std::string cardFill = "#FFFDF7";
    std::string cardBorder = "#6BAA43";
    float textSize = 1.35f;
    float textOffsetY = 0.08f;
    std::string textColor = "#1E2340";
};
BOOST_DESCRIBE_STRUCT(HangmanWrittenWordLayout, (),
                      (scale, cardHeight, cardFill, cardBorder, textSize, textOffsetY, textColor))

} // namespace Quillane
