#pragma once

#include "wire/LoginBody.h"

#include <cstdint>
#include <string>

namespace QuillaneAPI {

struct AccountSessionCreateBody : LoginBody {
    std::string deviceUuid;
};
BOOST_DESCRIBE_STRUCT(AccountSessionCreateBody, (LoginBody), (deviceUuid))

// Keep-alive (closed false) or end (closed true) of an account session.
struct AccountSessionUpdateBody : LoginBody {
    std::uint64_t sessionId = 0;
    bool closed = false;
};
BOOST_DESCRIBE_STRUCT(AccountSessionUpdateBody, (LoginBody), (sessionId, closed))

} // namespace QuillaneAPI
