#pragma once

#include "games/framework/LayoutPoint.h"

#include <string>

namespace Quillane {

// The word's picture on its card; a tap within `tapRadius` says the word again.
struct HangmanPictureLayout {
    LayoutPoint position{0, 2.45f};
    std::string frame = "UI/Dictation/word_frame";
    float frameWidth = 2.9f;
    float boxSize = 2.2f; // the picture's longer side
    float emojiOffsetY = -0.05f;
    float tapRadius = 1.4f;
    std::string defaultImage = "WorldWideImages/default"; // for a word without a picture
};
BOOST_DESCRIBE_STRUCT(HangmanPictureLayout, (),
                      (position, frame, frameWidth, boxSize, emojiOffsetY, tapRadius, defaultImage))

} // namespace Quillane
