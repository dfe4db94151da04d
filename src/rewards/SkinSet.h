#pragma once

#include "backend/SkinTypes.h"
#include "rewards/SkinItem.h"

#include <boost/describe.hpp>

#include <vector>

namespace Quillane {

// One costume: a piece for each of the five slots.
struct SkinSet {
    ESkinSetType Type = ESkinSetType::Default;
    SkinItem head;
    SkinItem body;
    SkinItem legs;
    SkinItem hands;
    SkinItem tail;

    // The piece for a slot; nullptr (logged) for a slot outside the five.
    const SkinItem* GetItem(ESkinItemTarget slot) const;
};
BOOST_DESCRIBE_STRUCT(SkinSet, (), (Type, head, body, legs, hands, tail))

// The costumes the reward screen knows (GameData/Rewards/SkinSetsCollection), one per set.
struct SkinSetsCollection {
    std::vector<SkinSet> skinsSets;

    // The set of that type; nullptr when the collection lacks it.
    const SkinSet* Find(ESkinSetType type) const;
};
BOOST_DESCRIBE_STRUCT(SkinSetsCollection, (), (skinsSets))

} // namespace Quillane
