#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quillane {

// What the game reads from a sign-in QR text (Base64 of "e-mail|account|profile|token"): the e-mail to
// fill in and the profile to choose after sign-in. The text itself goes to the backend unchanged.
struct SignInQrData {
    std::string email;
    std::int32_t profileId = -1;

    // Nothing unless the text decodes to exactly four parts whose third is a decimal integer.
    static std::optional<SignInQrData> Parse(std::string_view qrText);
};

} // namespace Quillane
