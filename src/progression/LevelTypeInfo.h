#pragma once

#include "wire/ELevelType.h"

#include <map>
#include <string>

namespace Quillane {

// How the dashboard and the menus present an activity type.
struct LevelTypeInfo {
    std::string m_icon; // resource path of its picture
    std::string m_title;
    std::string m_description;
};

// Activity type → its presentation; looked up with TryGetValue.
struct LevelTypeInfoList {
    std::map<ELevelType, LevelTypeInfo> entries;
    const LevelTypeInfo* TryGetValue(ELevelType type) const {
        auto found = entries.find(type);
        return found == entries.end() ? nullptr : &found->second;
    }
};

} // namespace Quillane
