#pragma once

#include "games/framework/MiniGame.h"

namespace Quillane {

// The letter tracing activity's descriptor (it has no description).
class WritingLettersMiniGame : public MiniGameOf<ELevelType::WritingLetters> {
public:
    WritingLettersMiniGame() : MiniGameOf("WritingLetters", "Écriture", std::nullopt) {
        _sceneName = "WritingLetters";
        _assetName = "WritingLettersMiniGame";
        _cover.title = "Écriture";
    }
};

} // namespace Quillane
