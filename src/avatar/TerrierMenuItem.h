#pragma once

#include "platform/core/Math.h"

#include <boost/describe.hpp>

#include <string>

namespace Quillane {

// What a burrow menu shows of an item: its icon, and whether content marks it unlocked.
struct TerrierMenuItem {
    static constexpr Color DisabledIconColor{1, 1, 1, 0.4f};

    bool unlocked = false;
    std::string menuIcon; // resource path
};
BOOST_DESCRIBE_STRUCT(TerrierMenuItem, (), (unlocked, menuIcon))

} // namespace Quillane
