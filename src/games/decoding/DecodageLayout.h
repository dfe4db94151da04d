/*
 * Gathers the settings of the decoding scene in one record, with defaults in the members and a
 * Boost description so that generic code can walk them by name. BuildDecodageScene loads it from
 * PATH and hands each member to its own builder.
 */
#pragma once

#include "games/decoding/DecodageFishesLayout.h"
#include "games/framework/ActivityBackdropLayout.h"
#include "games/framework/ActivityGaugeLayout.h"
#include "games/framework/ActivityHomeLayout.h"
#include "games/framework/ActivityMascotLayout.h"

#include <vector>

namespace Quillane {

// The decoding scene's layout record (GameData/Layouts/DecodageLayout): one member per builder part.
struct DecodageLayout {
    static constexpr const char* PATH = "GameData/Layouts/DecodageLayout";

    ActivityBackdropLayout backdrop{"#FBF5E9", "UI/Decodage/background", 17};
    ActivityGaugeLayout gauge;
    ActivityHomeLayout home;
    DecodageFishesLayout fishes;
    ActivityMascotLayout mascot;

    // Every picture it names, for the content check.
    std::vector<std::string> Pictures() const {
        std::vector<std::string> pictures{
            backdrop.picture,
            gauge.track,
            gauge.fill,
            home.picture,
        };
        // Every colour is listed, not just those a level happens to draw, because the choice is
        // made at random during play.
        pictures.insert(pictures.end(), fishes.fishSprites.begin(), fishes.fishSprites.end());
        pictures.insert(pictures.end(), fishes.boneSprites.begin(), fishes.boneSprites.end());
        return pictures;
    }
};
// A new member has to be named here too, or code that walks the description will not see it.
BOOST_DESCRIBE_STRUCT(DecodageLayout, (), (backdrop, gauge, home, fishes, mascot))

} // namespace Quillane
