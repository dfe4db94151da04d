#pragma once

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Quillane {

// Where a scene puts the avatar and how it behaves there. Positions in world units; the avatar's
// object stands at its middle, its feet 1 unit below (times scale).
struct PlayerAvatarSettings {
    float x = 0;
    float y = -2;
    float z = 0;
    float scale = 1;
    bool enablePhysics = true;
    bool draggable = true;
    bool tickleOnClick = true;
    int sortingOrder = 40;
    // Where a drop may leave it (world rectangle); a zero size: anywhere.
    float dropAreaX = 0;
    float dropAreaY = 0;
    float dropAreaWidth = 0;
    float dropAreaHeight = 0;
    std::vector<std::string> laughSounds{"GameSounds/Avatar/Tickle/hihi", "GameSounds/Avatar/Tickle/hahaha",
                                         "GameSounds/Avatar/Tickle/ca_chatouille"};
    std::vector<std::string> cheerSounds{"GameSounds/Avatar/Cheers/youpi", "GameSounds/Avatar/Cheers/super",
                                         "GameSounds/Avatar/Cheers/hourra"};
    std::string miamSound = "GameSounds/Avatar/Eat/miam";
};
BOOST_DESCRIBE_STRUCT(PlayerAvatarSettings, (),
                      (x, y, z, scale, enablePhysics, draggable, tickleOnClick, sortingOrder, dropAreaX,
                       dropAreaY, dropAreaWidth, dropAreaHeight, laughSounds, cheerSounds, miamSound))

} // namespace Quillane
