#pragma once

#include "wire/ELevelType.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Quillane {

// How the dashboard and the menus present an activity type.
struct LevelTypeInfo {
    std::string m_icon; // resource path of its picture
    std::string m_title;
    std::string m_description;
};
BOOST_DESCRIBE_STRUCT(LevelTypeInfo, (), (m_icon, m_title, m_description))

struct LevelTypeInfoEntry {
    ELevelType type = ELevelType::COUNT;
    LevelTypeInfo info;
};
BOOST_DESCRIBE_STRUCT(LevelTypeInfoEntry, (), (type, info))

// Activity type → its presentation (GameData/LevelTypeInfoList); looked up with TryGetValue.
struct LevelTypeInfoList {
    static constexpr const char* PATH = "GameData/LevelTypeInfoList";

    std::vector<LevelTypeInfoEntry> entries;

    const LevelTypeInfo* TryGetValue(ELevelType type) const {
        for (const LevelTypeInfoEntry& entry : entries)
            if (entry.type == type) return &entry.info;
        return nullptr;
    }
};
BOOST_DESCRIBE_STRUCT(LevelTypeInfoList, (), (entries))

// The cover of an activity type in the level menu and on the hub's houses: its picture, the colours
// behind it and of its text ("#RRGGBB" or a colour name), its title.
struct LevelTypeCover {
    std::string _sprite;
    std::string _backgroundColor = "white";
    std::string _textColor = "black";
    std::string title;
};
BOOST_DESCRIBE_STRUCT(LevelTypeCover, (), (_sprite, _backgroundColor, _textColor, title))

struct LevelTypeCoverEntry {
    ELevelType type = ELevelType::COUNT;
    LevelTypeCover cover;
};
BOOST_DESCRIBE_STRUCT(LevelTypeCoverEntry, (), (type, cover))

// Activity type → its cover (GameData/LevelTypeCoverDictionary); looked up with TryGetValue.
struct LevelTypeCoverDictionary {
    static constexpr const char* PATH = "GameData/LevelTypeCoverDictionary";

    std::vector<LevelTypeCoverEntry> entries;

    const LevelTypeCover* TryGetValue(ELevelType type) const {
        for (const LevelTypeCoverEntry& entry : entries)
            if (entry.type == type) return &entry.cover;
        return nullptr;
    }
};
BOOST_DESCRIBE_STRUCT(LevelTypeCoverDictionary, (), (entries))

} // namespace Quillane
