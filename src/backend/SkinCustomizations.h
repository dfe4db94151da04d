#pragma once

#include "backend/SkinTypes.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Quillane {

// The set worn on each body slot, in the order the slots were first given a set: the backend receives
// the worn pieces in that order (a new profile's Body, Head, Legs, Hands, Tail).
class SkinCustomizations {
public:
    using Entry = std::pair<ESkinItemTarget, ESkinSetType>;

    SkinCustomizations(std::initializer_list<Entry> entries) : _entries(entries) {}

    // The set worn on the slot; a slot without one gets Default, at the end of the order.
    ESkinSetType& operator[](ESkinItemTarget slot) {
        for (Entry& entry : _entries)
            if (entry.first == slot) return entry.second;
        return _entries.emplace_back(slot, ESkinSetType::Default).second;
    }
    // The set worn on the slot; Default when it has none.
    ESkinSetType Worn(ESkinItemTarget slot) const {
        const auto found = std::find_if(_entries.begin(), _entries.end(),
                                        [slot](const Entry& entry) { return entry.first == slot; });
        return found == _entries.end() ? ESkinSetType::Default : found->second;
    }
    bool Contains(ESkinItemTarget slot) const {
        return std::any_of(_entries.begin(), _entries.end(),
                           [slot](const Entry& entry) { return entry.first == slot; });
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }

private:
    std::vector<Entry> _entries;
};

} // namespace Quillane
