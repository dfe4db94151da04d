#pragma once

#include "avatar/SkinItem.h"

#include <boost/describe.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Quillane {

// One costume: a piece for each of the five slots (content GameData/Skins/<set>).
struct SkinSet {
    ESkinSetType Type = ESkinSetType::Default;
    SkinItemHead head;
    SkinItemBody body;
    SkinItemLegs legs;
    SkinItemHands hands;
    SkinItemTail tail;

    // The piece for a slot; nullptr (logged) for a slot outside the five.
    const SkinItem* GetItem(ESkinItemTarget slot) const;
};
BOOST_DESCRIBE_STRUCT(SkinSet, (), (Type, head, body, legs, hands, tail))

using SkinSets = std::vector<std::shared_ptr<const SkinSet>>;

// The sets of a list of resource paths; each set is loaded once for the process, so a piece is the
// same object whichever list reached it. Unreadable paths are left out (logged).
SkinSets LoadSkinSets(const std::vector<std::string>& paths);
// The set of that type in the list; nullptr when the list lacks it.
std::shared_ptr<const SkinSet> FindSkinSet(const SkinSets& sets, ESkinSetType type);
// The set holding this very piece; nullptr when none does.
std::shared_ptr<const SkinSet> FindSkinSetOf(const SkinSets& sets, const SkinItem& item);

// The costumes the avatar wears (GameData/Avatars/SkinSetList): one per set type, by path.
struct SkinSetList {
    static constexpr const char* ResourcePath = "GameData/Avatars/SkinSetList";
    std::vector<std::string> skinSets;
    SkinSets Sets() const { return LoadSkinSets(skinSets); }
};
BOOST_DESCRIBE_STRUCT(SkinSetList, (), (skinSets))

// The costumes the reward screen and the burrow's menu offer (GameData/Rewards/SkinSetsCollection).
struct SkinSetsCollection {
    static constexpr const char* ResourcePath = "GameData/Rewards/SkinSetsCollection";
    std::vector<std::string> skinsSets;
    SkinSets Sets() const { return LoadSkinSets(skinsSets); }
};
BOOST_DESCRIBE_STRUCT(SkinSetsCollection, (), (skinsSets))

} // namespace Quillane
