#pragma once

#include "domain/ContentCatalog.h"
#include "domain/ProfileProgress.h"

#include <cstddef>
#include <vector>

namespace Quillane::Server {

// Where a child stands in the ordered phoneme groups and in the four learning steps.
//
// A level is passed when its best score reaches MASTERY_SCORE, or when the child has played it
// PRACTICE_PLAYS times without doing badly (no child stays stuck on one level). An activity type is passed
// in a group when at least half (rounded up) of the group's levels of that type are passed; a group is
// mastered when every activity type it has levels of is passed. Paint and stories read aloud train no
// grapheme and never hold a child back.
class MethodPosition {
public:
    static constexpr float MASTERY_SCORE = 0.7f;
    static constexpr float BAD_SCORE = 0.2f;
    static constexpr int32_t PRACTICE_PLAYS = 3;
    static constexpr int32_t MACRO_LEVEL_COUNT = 4;

    static bool CountsForMastery(ELevelType type);
    static bool IsPassed(const LevelResult* result);
    static bool IsTypePassed(const PhonemesGroup& group, ELevelType type, const ProfileProgress& progress);
    static bool IsGroupMastered(const PhonemesGroup& group, const ProfileProgress& progress);

    // The learning steps cut the ordered groups into four equal parts.
    static int32_t MacroLevelOfGroup(size_t group, size_t groupCount);
    // First group of the learning step a profile starts at.
    static size_t StartGroup(int32_t baseMetaLevel, size_t groupCount);

    // First group from the profile's start that is not mastered; Groups().size() once all are.
    static size_t CurrentGroup(const ContentCatalog& catalog, const ProfileProgress& progress);
    // The current group as reported: clamped to the list, 0 without groups.
    static int32_t ReportedGroup(const ContentCatalog& catalog, const ProfileProgress& progress);
    static int32_t CurrentMacroLevel(const ContentCatalog& catalog, const ProfileProgress& progress);
};

} // namespace Quillane::Server
