/*
 * Holds the reward overlay's layout as plain records, one per part, gathered in LevelEndLayout.
 * The member initialisers already make a full layout, and the Boost descriptions let generic code
 * read the fields by name. BuildLevelEndScene loads the whole record and hands it to the builders
 * of the parts, while Pictures and Clips list the resources it names.
 */
#pragma once

#include "games/framework/LayoutPoint.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Quillane {

// The reward overlay's scene, as content lays it out (GameData/Layouts/LevelEndLayout): canvas units of
// the 1280 x 800 reference screen from its centre (y up), pictures and clips by resource path.
struct LevelEndStarsLayout {
    int slots = 3;
    // Measured from centre to centre: at 150, stars of 120 would leave a gap of 30, but they rest
    // at 0.8 of their size, 96, which leaves 54.
    float spacing = 150;
    float size = 120;
    std::string onPicture = "UI/Rewards/star_on";
    std::string offPicture = "UI/Rewards/star_off";
    std::string sound = "GameSounds/Rewards/star";
};
// A field added to the record must be named here too, or code that works through the description
// will not see it. The same holds for the records below.
BOOST_DESCRIBE_STRUCT(LevelEndStarsLayout, (), (slots, spacing, size, onPicture, offPicture, sound))

struct LevelEndFruitsLayout {
    // The size of the pool built up front, hidden until used; a count below zero is taken as zero.
    int slots = 6;
    float y = 130;
    float spacing = 170;
    float size = 130;
    std::string sound = "GameSounds/Rewards/fruit";
};
BOOST_DESCRIBE_STRUCT(LevelEndFruitsLayout, (), (slots, y, spacing, size, sound))

struct LevelEndGiftLayout {
    LayoutPoint position{0, -90}; // where the box pops in and opens
    // Body, lid and pivots are shares of this size, so it rescales the box as a whole but not the
    // piece inside.
    float size = 220;
    std::string box = "UI/Rewards/gift_box";
    std::string lid = "UI/Rewards/gift_lid";
    float pieceSize = 150;
    LayoutPoint downPosition{0, -240}; // where it settles as the piece's icon
    // The badge's size; the piece on it is drawn at 0.7 of this.
    float downSize = 150;
    std::string downBadge = "UI/Rewards/piece_badge";
    std::string bumpSound = "GameSounds/Rewards/gift_bump";
    std::string chargeSound = "GameSounds/Rewards/gift_charge";
    std::string openSound = "GameSounds/Rewards/gift_open";
};
BOOST_DESCRIBE_STRUCT(LevelEndGiftLayout, (),
                      (position, size, box, lid, pieceSize, downPosition, downSize, downBadge, bumpSound,
                       chargeSound, openSound))

struct LevelEndAvatarLayout {
    std::string picture = "Mascot/fenouil";
    LayoutPoint position{0, -30};
    float width = 340;
    std::vector<std::string> cheerSounds = {"CongratsSounds/bravo", "CongratsSounds/youpi",
                                            "CongratsSounds/bien", "CongratsSounds/oui"};
};
BOOST_DESCRIBE_STRUCT(LevelEndAvatarLayout, (), (picture, position, width, cheerSounds))

struct LevelEndLayout {
    static constexpr const char* PATH = "GameData/Layouts/LevelEndLayout";

    std::string background = "UI/Rewards/background";
    LevelEndStarsLayout stars;
    LevelEndFruitsLayout fruits;
    LevelEndGiftLayout gift;
    std::string burrowPicture = "UI/Rewards/burrow";
    // With a size of 150 the burrow covers x from 425 to 575 and y from -375 to -225, inside the
    // screen's lower right corner at 640, -400.
    LayoutPoint burrowPosition{500, -300};
    float burrowSize = 150;
    LevelEndAvatarLayout avatar;
    std::vector<std::string> confettiColors = {"#F44063", "#EFDA1C", "#6BAA43",
                                               "#4198D8", "#8856D8", "#FFA300"};
    std::vector<std::string> sparkleColors = {"#EFDA1C", "#EF4B96", "#FFA300"};

    // Every picture it names, for the content check.
    std::vector<std::string> Pictures() const {
        // A picture field added to the layout has to be added here as well, or the check misses
        // it. The fruit pictures are absent because FruitsCollection names them.
        return {background, stars.onPicture, stars.offPicture, gift.box,
                gift.lid,   gift.downBadge,  burrowPicture,    avatar.picture};
    }
    // Every clip it names.
    std::vector<std::string> Clips() const {
        // Five fixed clips, then the cheers, whose number is up to the content: nine in all with
        // the default four. A clip named twice is listed twice.
        std::vector<std::string> clips = {stars.sound, fruits.sound, gift.bumpSound, gift.chargeSound,
                                          gift.openSound};
        clips.insert(clips.end(), avatar.cheerSounds.begin(), avatar.cheerSounds.end());
        return clips;
    }
};
BOOST_DESCRIBE_STRUCT(LevelEndLayout, (),
                      (background, stars, fruits, gift, burrowPicture, burrowPosition, burrowSize, avatar,
                       confettiColors, sparkleColors))

} // namespace Quillane
