/*
 * Picks the next level in three stages: MethodPosition finds the current group, the group's
 * unpassed types are collected in TYPE_ORDER, and ChooseType selects one of them before a level of
 * that type is searched. The choice is deterministic and depends on progress.lastPlayed to vary
 * both type and level.
 */
#include "domain/NextLevelChooser.h"

#include "domain/MethodPosition.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace Quillane::Server {

namespace {

ELevelType ChooseType(const std::vector<ELevelType>& open, const ProfileProgress& progress, bool firstLevel) {
    if (firstLevel || !progress.lastPlayed) return open.front();
    // Go round: the first open type after the one just played, in the method's order.
    const auto* order = std::begin(NextLevelChooser::TYPE_ORDER);
    const auto* end = std::end(NextLevelChooser::TYPE_ORDER);
    // A type outside TYPE_ORDER, such as Paint, gets the position past the end, so no open type
    // follows it and the first open one is returned.
    auto last = std::find(order, end, progress.lastPlayed->type) - order;
    // This relies on open being in TYPE_ORDER. After Memory (position 1), with AlphabeticPrinciple
    // (0) and Decodage (3) open, Decodage is next; after Decodage the round restarts at
    // AlphabeticPrinciple.
    for (ELevelType type : open)
        if (std::find(order, end, type) - order > last) return type;
    return open.front();
}

} // namespace

NextLevel NextLevelChooser::Choose(const ContentCatalog& catalog, const ProfileProgress& progress,
                                   bool firstLevel) {
    size_t current = MethodPosition::CurrentGroup(catalog, progress);
    if (current >= catalog.Groups().size()) return {};
    const PhonemesGroup& group = catalog.Groups()[current];

    std::vector<ELevelType> open;
    for (ELevelType type : TYPE_ORDER) {
        bool hasLevels = std::any_of(group.levels.begin(), group.levels.end(),
                                     [type](const LevelKey& level) { return level.type == type; });
        if (hasLevels && !MethodPosition::IsTypePassed(group, type, progress)) open.push_back(type);
    }
    // A group that is not mastered has at least one open type; stay safe on odd content anyway.
    if (open.empty()) return {};
    ELevelType type = ChooseType(open, progress, firstLevel);

    const LevelKey* fallback = nullptr;
    for (const LevelKey& level : group.levels) {
        if (level.type != type || MethodPosition::IsPassed(progress.Find(level))) continue;
        // An empty lastPlayed differs from any level. The level just played is kept as fallback,
        // so it is repeated when it is the last one of its type still unpassed.
        if (progress.lastPlayed != level) return {ToInt(level.type), level.id};
        if (fallback == nullptr) fallback = &level;
    }
    if (fallback != nullptr) return {ToInt(fallback->type), fallback->id};
    return {ToInt(type), -1};
}

} // namespace Quillane::Server
