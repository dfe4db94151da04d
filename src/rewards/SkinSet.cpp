/*
 * Looks up costume data by enum: a collection gives the set for a type, and the set gives the
 * piece for a slot, both as pointers into the owning object.
 */
#include "rewards/SkinSet.h"

#include "platform/core/Log.h"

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
    // COUNT is no slot; it shares the logged failure with values outside the enum.
    case ESkinItemTarget::COUNT:
        break;
    }
    Log::Error("skin item type not implemented: {}", static_cast<int>(slot));
    return nullptr;
}

const SkinSet* SkinSetsCollection::Find(ESkinSetType type) const {
    // The first set wins if a type occurs twice.
    for (const SkinSet& set : skinsSets)
        if (set.Type == type) return &set;
    return nullptr;
}

} // namespace Quillane
