#pragma once

#include <string>

namespace Quillane {

class Account;

// The child's name to address them by: the current profile's, else the first profile's, else empty.
class ProfileNameGetter {
public:
    static std::string GetProfileName(const Account& account);
};

} // namespace Quillane
