/*
 * Builds small ContentCatalog objects for tests without reading files, and gives short helpers for
 * level keys and results.
 */
#pragma once

#include "domain/ContentCatalog.h"

#include <initializer_list>

namespace Quillane::Server {

// A small method in memory: every level named by a group is shipped.
inline ContentCatalog MakeCatalog(std::initializer_list<std::initializer_list<LevelKey>> groups) {
    std::array<ContentCatalog::LevelIndexList, LEVEL_TYPE_COUNT> indexes;
    std::vector<PhonemesGroup> list;
    for (const auto& levels : groups) {
        PhonemesGroup group;
        // Taken before the push, so groups are numbered from 0 in the order they are written.
        group.index = static_cast<int32_t>(list.size());
        for (const LevelKey& level : levels) {
            group.levels.push_back(level);
            // Each type's list follows the order in which the groups name its levels, without
            // sorting or removing duplicates.
            indexes[ToInt(level.type)].push_back(level.id);
        }
        list.push_back(group);
    }
    return ContentCatalog(indexes, list);
}

inline constexpr LevelKey Alp(int32_t id) {
    return {ELevelType::AlphabeticPrinciple, id};
}
inline constexpr LevelKey Dec(int32_t id) {
    return {ELevelType::Decodage, id};
}
inline constexpr LevelKey Han(int32_t id) {
    return {ELevelType::Hangman, id};
}
inline constexpr LevelKey Mem(int32_t id) {
    return {ELevelType::Memory, id};
}
inline constexpr LevelKey Rea(int32_t id) {
    return {ELevelType::ReadAlone, id};
}
inline constexpr LevelKey Loud(int32_t id) {
    return {ELevelType::ReadAloud, id};
}

// Uses one score for the first two fields and fixed values for the last two. The fields are filled
// by position, so reordering LevelResult changes what this means.
inline LevelResult Scored(float score, int32_t plays = 1) {
    return {score, score, plays, 60, 1000};
}

} // namespace Quillane::Server
