#pragma once

#include "games/alphabet/AlphabeticPrincipleBeeLayout.h"
#include "games/alphabet/AlphabeticPrincipleFlowersLayout.h"
#include "games/framework/ActivityBackdropLayout.h"
#include "games/framework/ActivityGaugeLayout.h"
#include "games/framework/ActivityMascotLayout.h"

#include <vector>

namespace Quillane {

// The alphabetic principle scene's layout record (GameData/Layouts/AlphabeticPrincipleLayout): one member
// per builder part, and the instruction Fenouil says when tapped.
struct AlphabeticPrincipleLayout {
    static constexpr const char* PATH = "GameData/Layouts/AlphabeticPrincipleLayout";

    ActivityBackdropLayout backdrop{"#FBF5E9", "UI/AlphabeticPrinciple/background", 17};
    ActivityGaugeLayout gauge;
    AlphabeticPrincipleFlowersLayout flowers;
    AlphabeticPrincipleBeeLayout bee;
    ActivityMascotLayout mascot;
    std::string instruction = "GameSounds/Avatar/PrincipeAlphabétique/consigne_principealphabetique";

    // Every picture it names, for the content check.
    std::vector<std::string> Pictures() const {
        std::vector<std::string> pictures{
            backdrop.picture, gauge.track, gauge.fill, bee.picture, bee.trail,
        };
        pictures.insert(pictures.end(), flowers.looks.begin(), flowers.looks.end());
        return pictures;
    }
};
BOOST_DESCRIBE_STRUCT(AlphabeticPrincipleLayout, (), (backdrop, gauge, flowers, bee, mascot, instruction))

} // namespace Quillane
