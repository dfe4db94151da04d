/*
 * Works out a child's place in the method from the bottom up: level results decide whether a type
 * is passed, types decide whether a group is mastered, and the first unmastered group gives the
 * macro level. Everything is recomputed from the catalog and progress passed in, so new results
 * count at the next call.
 */
#include "domain/MethodPosition.h"

#include <algorithm>

namespace Quillane::Server {

bool MethodPosition::CountsForMastery(ELevelType type) {
    return type != ELevelType::Paint && type != ELevelType::ReadAloud && IsLevelType(ToInt(type));
}

bool MethodPosition::IsPassed(const LevelResult* result) {
    // ProfileProgress::Find gives null for a level without a result, so an unplayed level counts
    // as not passed.
    if (result == nullptr) return false;
    return result->bestScore >= MASTERY_SCORE ||
           (result->plays >= PRACTICE_PLAYS && result->bestScore > BAD_SCORE);
}

bool MethodPosition::IsTypePassed(const PhonemesGroup& group, ELevelType type,
                                  const ProfileProgress& progress) {
    int32_t levels = 0;
    int32_t passed = 0;
    for (const LevelKey& level : group.levels) {
        if (level.type != type) continue;
        ++levels;
        if (IsPassed(progress.Find(level))) ++passed;
    }
    // Doubling avoids the rounding of levels / 2: of 3 levels, 1 passed gives 2 < 3 and fails, 2
    // give 4 and pass. A type without levels in the group passes, as 0 >= 0.
    return passed * 2 >= levels;
}

bool MethodPosition::IsGroupMastered(const PhonemesGroup& group, const ProfileProgress& progress) {
    return std::all_of(group.levels.begin(), group.levels.end(), [&](const LevelKey& level) {
        return !CountsForMastery(level.type) || IsTypePassed(group, level.type, progress);
    });
}

int32_t MethodPosition::MacroLevelOfGroup(size_t group, size_t groupCount) {
    if (groupCount == 0) return 0;
    group = std::min(group, groupCount - 1);
    return static_cast<int32_t>(group * MACRO_LEVEL_COUNT / groupCount);
}

size_t MethodPosition::StartGroup(int32_t baseMetaLevel, size_t groupCount) {
    if (groupCount == 0) return 0;
    auto step = static_cast<size_t>(std::clamp(baseMetaLevel, 0, MACRO_LEVEL_COUNT - 1));
    // Division rounded up, the counterpart of MacroLevelOfGroup: with 10 groups, step 1 starts at
    // (10 + 3) / 4 = 3, the first group that maps back to step 1.
    size_t first = (step * groupCount + MACRO_LEVEL_COUNT - 1) / MACRO_LEVEL_COUNT;
    return std::min(first, groupCount - 1);
}

size_t MethodPosition::CurrentGroup(const ContentCatalog& catalog, const ProfileProgress& progress) {
    const auto& groups = catalog.Groups();
    for (size_t g = StartGroup(progress.baseMetaLevel, groups.size()); g < groups.size(); ++g)
        if (!IsGroupMastered(groups[g], progress)) return g;
    return groups.size();
}

int32_t MethodPosition::ReportedGroup(const ContentCatalog& catalog, const ProfileProgress& progress) {
    size_t count = catalog.Groups().size();
    if (count == 0) return 0;
    return static_cast<int32_t>(std::min(CurrentGroup(catalog, progress), count - 1));
}

int32_t MethodPosition::CurrentMacroLevel(const ContentCatalog& catalog, const ProfileProgress& progress) {
    int32_t base = std::clamp(progress.baseMetaLevel, 0, MACRO_LEVEL_COUNT - 1);
    size_t count = catalog.Groups().size();
    if (count == 0) return base;
    if (CurrentGroup(catalog, progress) >= count) return MACRO_LEVEL_COUNT - 1;
    // With few groups the start group can map below the base: of 2 groups, base 3 starts at group
    // 1, which maps to step 2, and max keeps 3.
    return std::max(base, MacroLevelOfGroup(CurrentGroup(catalog, progress), count));
}

} // namespace Quillane::Server
