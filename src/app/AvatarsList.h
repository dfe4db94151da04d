#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace Quillane {

// One animal a child can play as; pictures are resource paths.
struct AvatarChoice {
    std::string avatarData;
    std::string material;
    std::string menuIcon;
    std::string trainAvatarSprite;
    bool isPlump = false;
};
BOOST_DESCRIBE_STRUCT(AvatarChoice, (), (avatarData, material, menuIcon, trainAvatarSprite, isPlump))

// The avatar choices, in the order profiles refer to them by index.
struct AvatarsList {
    static constexpr const char* ResourcePath = "GameData/Avatars/AvatarsList";
    std::vector<AvatarChoice> avatars;
};
BOOST_DESCRIBE_STRUCT(AvatarsList, (), (avatars))

} // namespace Quillane
