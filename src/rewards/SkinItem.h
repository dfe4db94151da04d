#pragma once

#include <boost/describe.hpp>

#include <string>

namespace Quillane {

// One costume piece as menus and the reward screen show it: its icon, and whether content marks it
// unlocked.
struct SkinItem {
    bool unlocked = false;
    std::string menuIcon; // resource path
};
BOOST_DESCRIBE_STRUCT(SkinItem, (), (unlocked, menuIcon))

} // namespace Quillane
