#pragma once

#include "contentaudit/ContentTree.h"
#include "contentaudit/GraphemeInventory.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Tools {

// A fault of the content: the file to mend and why.
struct ContentFault {
    std::string file;
    std::string reason;
};

// What the check of one level needs: the tree, the method's graphemes, the group the level trains
// (none when no group lists it) and where its faults go.
struct LevelContext {
    const ContentTree& tree;
    const GraphemeInventory& graphemes;
    std::optional<std::size_t> group;
    std::string file;
    std::vector<ContentFault>& faults;

    void Fault(std::string reason) const { faults.push_back({file, std::move(reason)}); }
    void NeedClip(std::string_view where, std::string_view clip) const;
    // A grapheme the level shows must be taught by its group or an earlier one.
    void NeedTaught(std::string_view where, std::string_view grapheme,
                    std::optional<std::size_t> taughtIn) const;
    // Every grapheme of a written word, as a reader cuts it.
    void NeedTaughtWord(std::string_view where, std::string_view word) const;
};

} // namespace Quillane::Tools
