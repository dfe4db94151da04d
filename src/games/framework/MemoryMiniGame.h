/*
 * Describes the memory activity, matching graphemes across writing styles, through constants set
 * at construction.
 */
#pragma once

#include "games/framework/MiniGame.h"

namespace Quillane {

// The memory activity's descriptor.
class MemoryMiniGame : public MiniGameOf<ELevelType::Memory> {
public:
    MemoryMiniGame()
        : MiniGameOf("Memory", "Mémoire", "Jeu de reconnaissance des graphèmes en différentes écritures") {
        // The scene takes the unaccented English name; the cover shows the French one.
        _sceneName = "Memory";
        _assetName = "MemoryMiniGame";
        _cover.title = "Mémoire";
    }
};

} // namespace Quillane
