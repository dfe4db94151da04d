/*
 * Describes the word dictation activity through constants set at construction.
 */
#pragma once

#include "games/framework/MiniGame.h"

namespace Quillane {

// The word dictation activity's descriptor.
class HangmanMiniGame : public MiniGameOf<ELevelType::Hangman> {
public:
    HangmanMiniGame()
        : MiniGameOf("Hangman", "Pendu", "Dictée de mots, permet de renforcer l’acquisition du déchiffrage") {
        // Scene and folder are both called Hangman; the type name and cover title are "Pendu".
        _sceneName = "Hangman";
        _assetName = "HangmanMiniGame";
        _cover.title = "Pendu";
    }
};

} // namespace Quillane
