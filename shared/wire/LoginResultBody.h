#pragma once

#include "wire/ErrorBody.h"
#include "wire/ProfileBody.h"

#include <cstdint>
#include <string>
#include <vector>

namespace QuillaneAPI {

// The sign-in answer: the account, a fresh connection key for this device, the child profiles.
struct LoginResultBody : ErrorBody {
    std::uint32_t id = 0;
    std::string connectionKey;
    std::vector<ProfileBody> profiles;
};
BOOST_DESCRIBE_STRUCT(LoginResultBody, (ErrorBody), (id, connectionKey, profiles))

} // namespace QuillaneAPI
