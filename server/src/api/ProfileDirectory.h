#pragma once

#include "wire/ProfileBody.h"

#include <cstdint>
#include <vector>

namespace Quillane::Server {

// The child profiles of an account, as the sign-in answer lists them. The profiles module
// provides it; without one an account has no profiles.
class ProfileDirectory {
public:
    virtual ~ProfileDirectory() = default;
    virtual std::vector<QuillaneAPI::ProfileBody> ProfilesOf(std::uint32_t accountId) = 0;
};

} // namespace Quillane::Server
