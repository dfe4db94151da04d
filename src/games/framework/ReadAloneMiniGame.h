/*
 * Describes the reading-alone activity, where the child records their own reading, through
 * constants set at construction.
 */
#pragma once

#include "games/framework/MiniGame.h"

namespace Quillane {

// The reading-alone activity's descriptor.
class ReadAloneMiniGame : public MiniGameOf<ELevelType::ReadAlone> {
public:
    ReadAloneMiniGame()
        : MiniGameOf("ReadAlone", "Lire seul",
                     "Lecture des premiers textes en s'enregistrant, facilite la compréhension du texte") {
        // Matches the folder name given above, which ReadAloudMiniGame also uses with a different
        // scene.
        _sceneName = "ReadAlone";
        _assetName = "ReadAloneMiniGame";
        _cover.title = "Lire seul";
    }
};

} // namespace Quillane
