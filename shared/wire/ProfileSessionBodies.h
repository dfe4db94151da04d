#pragma once

#include "wire/LoginBody.h"

#include <cstdint>
#include <string>

namespace QuillaneAPI {

struct ProfileSessionCreateBody : LoginBody {
    std::uint32_t profileId = 0;
    std::string deviceUuid;
};
BOOST_DESCRIBE_STRUCT(ProfileSessionCreateBody, (LoginBody), (profileId, deviceUuid))

// Keep-alive (closed false) or end (closed true) of a profile session.
struct ProfileSessionUpdateBody : LoginBody {
    std::uint32_t profileId = 0;
    std::uint64_t sessionId = 0;
    bool closed = false;
};
BOOST_DESCRIBE_STRUCT(ProfileSessionUpdateBody, (LoginBody), (profileId, sessionId, closed))

} // namespace QuillaneAPI
