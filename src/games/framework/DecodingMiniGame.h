/*
 * Describes the decoding activity to the menus and the scene loading through constants set at
 * construction.
 */
#pragma once

#include "games/framework/MiniGame.h"

namespace Quillane {

// The decoding activity's descriptor.
class DecodingMiniGame : public MiniGameOf<ELevelType::Decodage> {
public:
    DecodingMiniGame()
        : MiniGameOf("Décodage", "Décodage",
                     "Jeu de décodage phonologique, entrainement en début de décodage") {
        // Written without the accent, unlike the folder name and the title.
        _sceneName = "Decodage";
        _assetName = "DecodingMiniGame";
        _cover.title = "Décodage";
    }
};

} // namespace Quillane
