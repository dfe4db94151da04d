#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace Quillane::Testing {

// What the server acknowledged to one simulated family: each write it answered 200 to.
struct FamilyLedger {
    uint32_t profileId = 0;
    std::set<uint64_t> endedSessions;
    std::map<uint64_t, int32_t> mistakes; // per level session
    std::set<uint64_t> closedSequences;
    std::map<std::pair<std::string, uint32_t>, int64_t> granted; // (type, id) → quantity answered
    std::map<uint32_t, int64_t> used;                            // consumable → quantity used
    // The path of a write that got no answer (the instance died): it may or may not have been
    // applied. Empty when every write was answered.
    std::string inDoubt;
};

} // namespace Quillane::Testing
