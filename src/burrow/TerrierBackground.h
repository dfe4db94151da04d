#pragma once

#include "avatar/TerrierMenuItem.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Quillane {

// One landscape behind the burrow: its menu icon, the picture built behind the burrow when chosen
// (backgroundTemplate, a resource path), its asset name; its id is its place in the list.
struct TerrierBackground : TerrierMenuItem {
    std::string backgroundTemplate;
    std::string name;
    int id = 0;
};
BOOST_DESCRIBE_STRUCT(TerrierBackground, (TerrierMenuItem), (backgroundTemplate, name))

// Every landscape the burrow offers, in the menu's order (GameData/Burrow/TerrierBackgroundList).
struct TerrierBackgroundList {
    static constexpr const char* PATH = "GameData/Burrow/TerrierBackgroundList";
    std::vector<TerrierBackground> backgrounds;
};
BOOST_DESCRIBE_STRUCT(TerrierBackgroundList, (), (backgrounds))

} // namespace Quillane
