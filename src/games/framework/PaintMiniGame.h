#pragma once

#include "games/framework/MiniGame.h"

namespace Quillane {

// The drawing activity's descriptor.
class PaintMiniGame : public MiniGameOf<ELevelType::Paint> {
public:
    PaintMiniGame()
        : MiniGameOf("Paint", "Dessin", "Moment de liberté créative et préparation au tracé des lettres") {
        _sceneName = "Paint";
        _assetName = "PaintMiniGame";
        _cover.title = "Dessin";
        _isIndependantFromPhonemes = true; // its cartridge shows a word, not phonemes
    }
};

} // namespace Quillane
