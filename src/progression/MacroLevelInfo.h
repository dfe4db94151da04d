#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace Quillane {

// One phase of the method (a macro level, as the backend numbers them).
struct MacroLevelInfo {
    std::string m_title;
    std::string m_description;
};
BOOST_DESCRIBE_STRUCT(MacroLevelInfo, (), (m_title, m_description))

struct MacroLevelInfoEntry {
    std::int32_t key = 0;
    MacroLevelInfo value;
};
BOOST_DESCRIBE_STRUCT(MacroLevelInfoEntry, (), (key, value))

// Macro-level number → its title and description (GameData/MacroLevelInfoList), in the method's order.
struct MacroLevelInfoList {
    static constexpr const char* PATH = "GameData/MacroLevelInfoList";

    std::vector<MacroLevelInfoEntry> entries;

    const MacroLevelInfo* TryGetValue(std::int32_t key) const {
        for (const MacroLevelInfoEntry& entry : entries)
            if (entry.key == key) return &entry.value;
        return nullptr;
    }
};
BOOST_DESCRIBE_STRUCT(MacroLevelInfoList, (), (entries))

} // namespace Quillane
