#pragma once

#include "domain/ContentCatalog.h"
#include "domain/ProfileProgress.h"

#include <cstdint>

namespace Quillane::Server {

// The backend's answer to "which level next": -1 in a member lets the game draw it itself.
struct NextLevel {
    int32_t type = -1;
    int32_t index = -1;

    bool operator==(const NextLevel&) const = default;
};

// Chooses the next level from the child's current phoneme group, among shipped levels only.
//
// In the current group, the activity types not yet passed are taken in the method's order (letters,
// memory, tracing, decoding, dictation, reading alone). A sequence opens on the first of them, the most
// basic gap; the following levels go round the remaining types, so a sequence varies its activities.
// Within a type, the first level not yet passed in the type's index order, other than the one just played.
// Without phoneme groups, or once every group is mastered, the answer is (-1, -1): free play.
class NextLevelChooser {
public:
    static constexpr ELevelType TYPE_ORDER[] = {ELevelType::AlphabeticPrinciple,
                                                ELevelType::Memory,
                                                ELevelType::WritingLetters,
                                                ELevelType::Decodage,
                                                ELevelType::Hangman,
                                                ELevelType::ReadAlone};

    static NextLevel Choose(const ContentCatalog& catalog, const ProfileProgress& progress, bool firstLevel);
};

} // namespace Quillane::Server
