#pragma once

#include "wire/LoginBody.h"
#include "wire/ProfileBody.h"

#include <cstdint>
#include <string>
#include <vector>

namespace QuillaneAPI {

// A new profile with the account's credentials (no sign-in QR member).
struct ProfileAndLoginBody : ProfileBody {
    std::string login;
    std::string password;
    std::string connectionKey;
};
BOOST_DESCRIBE_STRUCT(ProfileAndLoginBody, (ProfileBody), (login, password, connectionKey))

// One worn costume piece: the body slot (ESkinItemTarget) and the costume set (ESkinSetType).
struct CustomizationItem {
    std::int32_t target = 0;
    std::int32_t set = 0;
};
BOOST_DESCRIBE_STRUCT(CustomizationItem, (), (target, set))

struct UpdateProfileBody : LoginBody {
    std::uint32_t profileId = 0;
    std::vector<CustomizationItem> customizations;
    std::uint32_t avatar = 0;
};
BOOST_DESCRIBE_STRUCT(UpdateProfileBody, (LoginBody), (profileId, customizations, avatar))

} // namespace QuillaneAPI
