#pragma once

#include <boost/describe.hpp>

#include <string>

namespace Quillane {

// A story's page on its canvas (canvas units of the 1280 × 800 reference, from the centre): the page
// card, the picture on it, the lines of words under it, the turning buttons, and the swipe's length.
struct ReadAloudPageLayout {
    float cardWidth = 1040;
    float cardHeight = 740;
    float cardY = -10;
    std::string cardColor = "#FFFFFF";
    float pictureY = 125;
    float pictureWidth = 900;
    float pictureHeight = 450;
    float firstLineY = -175;
    float lineHeight = 66;
    int lines = 3;
    float lineWidth = 960;
    float wordSpacing = 16;
    float fontSize = 44;
    std::string wordColor = "#2E2A26";
    std::string tappedColor = "#D62222";
    std::string spokenColor = "#FFD54D";
    std::string liaisonColor = "#E8671C";
    float turnButtonX = 585;
    float turnButtonSize = 86;
    std::string turnButtonColor = "#F27B2A";
    float swipeMinDistance = 100; // screen units
};
BOOST_DESCRIBE_STRUCT(ReadAloudPageLayout, (),
                      (cardWidth, cardHeight, cardY, cardColor, pictureY, pictureWidth, pictureHeight,
                       firstLineY, lineHeight, lines, lineWidth, wordSpacing, fontSize, wordColor,
                       tappedColor, spokenColor, liaisonColor, turnButtonX, turnButtonSize, turnButtonColor,
                       swipeMinDistance))

} // namespace Quillane
