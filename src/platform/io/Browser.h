#pragma once

#include <string>
#include <string_view>

namespace Quillane {

// Opens links outside the game with the system's browser or mail program.
class Browser {
public:
    // Only http, https and mailto links open; anything else (file:, javascript:, an app scheme, a link with
    // spaces or control characters) is refused and logged. True when the system accepted the link.
    static bool OpenURL(std::string_view url);

    // Opens a new e-mail to `address` with the subject and body filled in.
    static bool OpenMail(std::string_view address, std::string_view subject, std::string_view body);

    static bool IsAllowedURL(std::string_view url);
    // The mailto link OpenMail opens; empty when the address is not a plain e-mail address.
    static std::string MailURL(std::string_view address, std::string_view subject, std::string_view body);
};

} // namespace Quillane
