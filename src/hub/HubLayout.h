#pragma once

#include "progression/ETarget.h"
#include "wire/ELevelType.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Quillane {

// One house of the hub street (GameData/Layouts/HubLayout): its picture, the sign over its door and
// where the door leads.
struct HubHouseLayout {
    std::string name;                         // how the orders name it ("Hangman")
    ELevelType levelType = ELevelType::COUNT; // COUNT: a house of no activity
    ETarget target = ETarget::MenuLevel;
    std::string sceneName; // for ETarget::Scene
    std::string picture;   // the house by day
    std::string pictureNight;
    std::string windows; // one of its windows lit at night
    std::string sign;    // the picture over the door
};
BOOST_DESCRIBE_STRUCT(HubHouseLayout, (),
                      (name, levelType, target, sceneName, picture, pictureNight, windows, sign))

// The hub street: its houses, the three orders they stand in for a beginner, a confirmed and an
// advanced reader, the houses a child of four or less does not see, those a guest discovers one by one,
// and the pictures and voices of the scene.
struct HubLayout {
    static constexpr const char* PATH = "GameData/Layouts/HubLayout";

    std::vector<HubHouseLayout> houses;
    std::vector<std::string> orderBeginner;
    std::vector<std::string> orderConfirmed;
    std::vector<std::string> orderAdvanced;
    std::vector<std::string> hiddenBefore5;
    std::vector<std::string> hiddenAtStart;
    float spaceBetweenHouses = 12.5f;
    int defaultStartHouseIndex = 1;
    float houseWidth = 7.5f; // world units
    float groundY = -2.6f;   // where the houses stand and the skater rolls
    std::string lockedColor = "#9AA0B0";
    float doorVisibleDistance = 4; // the skater stops a quarter of a house past the door
    float skyParallax = 0.25f;

    std::string skyDay = "UI/Hub/sky_day";
    std::string skyNight = "UI/Hub/sky_night";
    std::string streetDay = "UI/Hub/street_day";
    std::string streetNight = "UI/Hub/street_night";
    std::string doorMarker = "UI/Hub/door_marker";
    std::string tutorialMarker = "UI/Hub/tutorial_marker";
    std::string skateboard = "UI/Hub/skateboard";

    std::vector<std::string> helloSounds;
    std::vector<std::string> hintSounds;
    std::vector<std::string> tickleSounds;
    std::vector<std::string> eatGoodSounds;
    std::vector<std::string> eatBadSounds;
    std::vector<std::string> tiredSounds;
    std::string playWithMeSound = "GameSounds/Hub/play_with_me";
};
BOOST_DESCRIBE_STRUCT(HubLayout, (),
                      (houses, orderBeginner, orderConfirmed, orderAdvanced, hiddenBefore5, hiddenAtStart,
                       spaceBetweenHouses, defaultStartHouseIndex, houseWidth, groundY, lockedColor,
                       doorVisibleDistance, skyParallax, skyDay, skyNight, streetDay, streetNight, doorMarker,
                       tutorialMarker, skateboard, helloSounds, hintSounds, tickleSounds, eatGoodSounds,
                       eatBadSounds, tiredSounds, playWithMeSound))

} // namespace Quillane
