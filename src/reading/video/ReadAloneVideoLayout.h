#pragma once

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Quillane {

// The reading video's card (GameData/Layouts/ReadAloneVideoLayout): its size in pixels (the video's),
// colours and type sizes in card pixels, Fenouil's picture, and the texts around the child's name.
struct ReadAloneVideoLayout {
    static constexpr const char* PATH = "GameData/Layouts/ReadAloneVideoLayout";

    int width = 1280;
    int height = 720;
    int framesPerSecond = 30;
    std::string background = "#FBF5E9";
    std::string panel = "#FFFFFF";
    std::string mascot = "Mascot/fenouil";
    std::string titleColor = "#8A4A1C";
    float titleSize = 56;
    std::string readerColor = "#FFFFFF";
    std::string readerPill = "#F27B2A";
    float readerSize = 32;
    std::string sentenceColor = "#2E2A26";
    float sentenceSize = 66;
    std::string readerPrefix = "Lu par ";
    std::string defaultFirstName = "votre enfant"; // when no profile is current, or its name is empty

    std::vector<std::string> Pictures() const { return {mascot}; }
};
BOOST_DESCRIBE_STRUCT(ReadAloneVideoLayout, (),
                      (width, height, framesPerSecond, background, panel, mascot, titleColor, titleSize,
                       readerColor, readerPill, readerSize, sentenceColor, sentenceSize, readerPrefix,
                       defaultFirstName))

} // namespace Quillane
