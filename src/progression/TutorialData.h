/*
 * Supplies the fixed guest playlist of six entries, each a level type with its number. The table
 * is built on the first call and shared by reference afterwards.
 */
#pragma once

#include "progression/LevelData.h"

#include <array>

namespace Quillane {

// The guest levels, in the order a guest plays them.
struct TutorialData {
    static const std::array<LevelData, 6>& Levels() {
        // The position in the array is the playing order, so moving an entry changes what a guest
        // meets next. The array's size is part of the return type and must change with the number
        // of entries.
        static const std::array<LevelData, 6> levels = {{{ELevelType::AlphabeticPrinciple, 3},
                                                         {ELevelType::Decodage, 6},
                                                         {ELevelType::Paint, 1},
                                                         {ELevelType::Memory, 6},
                                                         {ELevelType::Hangman, 6},
                                                         {ELevelType::ReadAlone, 7}}};
        return levels;
    }
};

} // namespace Quillane
