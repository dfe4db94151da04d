#pragma once

#include "wire/ErrorBody.h"
#include "wire/LoginBody.h"

#include <cstdint>
#include <string>

namespace QuillaneAPI {

// Asks the server for a single-use sign-in QR text that opens the account on a new device
// and selects the given child profile.
struct SignInQrCreateBody : LoginBody {
    std::uint32_t profileId = 0;
};
BOOST_DESCRIBE_STRUCT(SignInQrCreateBody, (LoginBody), (profileId))

struct SignInQrResultBody : ErrorBody {
    std::string qrData;
    std::int64_t expiresIn = 0; // seconds
};
BOOST_DESCRIBE_STRUCT(SignInQrResultBody, (ErrorBody), (qrData, expiresIn))

} // namespace QuillaneAPI
