#pragma once

#include "games/framework/ActivityBackdropLayout.h"
#include "games/framework/ActivityHomeLayout.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Quillane {

// The video message screen (GameData/Layouts/VideoMessageLayout): the studio the in-game camera
// films (world units, far from the screen's view), the video's size, and the screen's controls
// (canvas units of the 1280 × 800 reference, from the centre).
struct VideoMessageLayout {
    static constexpr const char* PATH = "GameData/Layouts/VideoMessageLayout";

    ActivityBackdropLayout backdrop{"#F6EAD2", "UI/Home/background", 17};
    ActivityHomeLayout home;
    int width = 1280;
    int height = 720;
    int framesPerSecond = 30;
    float studioX = 1000; // the studio's centre, world units
    std::string studioBackground = "UI/Home/background";
    std::string performer = "Mascot/fenouil";
    float performerWidth = 5;
    std::string title = "Un message pour ta famille";
    std::string caption = "de la part de [FIRSTNAME]";
    std::string defaultFirstName = "ton enfant";
    float previewWidth = 800; // the live view on the screen, 16:9
    float previewY = 40;
    std::string recordColor = "#E8671C";
    std::string recordingColor = "#D62222";
    std::string saveColor = "#3C9D5D";
    std::string playColor = "#4198D8";
    std::string savedText = "Ta vidéo est dans la galerie !";
    std::string recordInstruction = "GameSounds/Avatar/Transition/youpi_transition";
    std::string saveInstruction = "CongratsSounds/bravo";

    std::vector<std::string> Pictures() const {
        return {backdrop.picture, home.picture, studioBackground, performer};
    }
};
BOOST_DESCRIBE_STRUCT(VideoMessageLayout, (),
                      (backdrop, home, width, height, framesPerSecond, studioX, studioBackground, performer,
                       performerWidth, title, caption, defaultFirstName, previewWidth, previewY, recordColor,
                       recordingColor, saveColor, playColor, savedText, recordInstruction, saveInstruction))

} // namespace Quillane
