/*
 * Maps slots to costume pieces and searches lists of costumes. GetItem returns the address of a
 * member, so the pointer is good only while its set lives, and FindSkinSetOf relies on these
 * addresses to recognise a piece.
 */
#include "avatar/SkinSet.h"

#include "platform/core/Log.h"
#include "platform/io/Resources.h"

#include <algorithm>

namespace Quillane {

const SkinItem* SkinSet::GetItem(ESkinItemTarget slot) const {
    switch (slot) {
    case ESkinItemTarget::Head:
        return &head;
    case ESkinItemTarget::Body:
        return &body;
    case ESkinItemTarget::Hands:
        return &hands;
    case ESkinItemTarget::Legs:
        return &legs;
    case ESkinItemTarget::Tail:
        return &tail;
    // COUNT is no slot; it ends in the error below, as does a number cast from outside the enum.
    case ESkinItemTarget::COUNT:
        break;
    }
    Log::Error("skin item type not implemented: {}", static_cast<int>(slot));
    return nullptr;
}

SkinSets LoadSkinSets(const std::vector<std::string>& paths) {
    SkinSets sets;
    // A path that fails leaves no gap, so positions in the result may differ from those in paths.
    for (const std::string& path : paths)
        if (auto set = Resources::Load<SkinSet>(path)) sets.push_back(std::move(set));
    return sets;
}

std::shared_ptr<const SkinSet> FindSkinSet(const SkinSets& sets, ESkinSetType type) {
    const auto found =
        std::find_if(sets.begin(), sets.end(), [type](const auto& set) { return set->Type == type; });
    return found == sets.end() ? nullptr : *found;
}

std::shared_ptr<const SkinSet> FindSkinSetOf(const SkinSets& sets, const SkinItem& item) {
    // Compares addresses, so a copy of a piece is not found.
    const auto found = std::find_if(
        sets.begin(), sets.end(), [&item](const auto& set) { return set->GetItem(item.Target()) == &item; });
    return found == sets.end() ? nullptr : *found;
}

} // namespace Quillane
