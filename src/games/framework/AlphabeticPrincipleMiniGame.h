/*
 * Sets the names and texts that describe one mini-game when it is constructed; the level type is
 * fixed by the base class's template argument, not passed in.
 */
#pragma once

#include "games/framework/MiniGame.h"

namespace Quillane {

// The letter knowledge activity's descriptor.
class AlphabeticPrincipleMiniGame : public MiniGameOf<ELevelType::AlphabeticPrinciple> {
public:
    AlphabeticPrincipleMiniGame()
        : MiniGameOf("AlphabeticPrinciple", "Principe Alphabétique",
                     "Jeu de connaissance des lettres et association graphème - phonème") {
        _sceneName = "AlphabeticPrinciple";
        _assetName = "AlphabeticPrincipleMiniGame";
        _cover.title = "Principe Alphabétique";
    }
};

} // namespace Quillane
