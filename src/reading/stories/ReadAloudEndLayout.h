#pragma once

#include <boost/describe.hpp>

#include <string>

namespace Quillane {

// The page after the story's last one: Fenouil, a word of praise, and how long it stays.
struct ReadAloudEndLayout {
    std::string picture = "Mascot/fenouil";
    float pictureSize = 340;
    std::string title = "Bravo !";
    std::string text = "Tu as écouté toute l’histoire.";
    std::string titleColor = "#8A4A1C";
    std::string textColor = "#2E2A26";
    std::string sound = "CongratsSounds/bravo";
    float delay = 2; // seconds before the game goes on
};
BOOST_DESCRIBE_STRUCT(ReadAloudEndLayout, (),
                      (picture, pictureSize, title, text, titleColor, textColor, sound, delay))

} // namespace Quillane
