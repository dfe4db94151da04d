#pragma once

#include "games/framework/MiniGame.h"

namespace Quillane {

// The stories activity's descriptor (it has no description).
class ReadAloudMiniGame : public MiniGameOf<ELevelType::ReadAloud> {
public:
    ReadAloudMiniGame() : MiniGameOf("ReadAlone", "Histoires", std::nullopt) {
        _sceneName = "ReadAloud";
        _assetName = "ReadAloudMiniGame";
        _cover.title = "Histoires";
    }
};

} // namespace Quillane
