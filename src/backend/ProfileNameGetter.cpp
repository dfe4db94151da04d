/*
 * Tests each profile pointer before reading its name, so an account without profiles yields an
 * empty string.
 */
#include "backend/ProfileNameGetter.h"

#include "backend/Account.h"

namespace Quillane {

std::string ProfileNameGetter::GetProfileName(const Account& account) {
    if (const auto& current = account.CurrentProfile()) return current->Name;
    if (const auto first = account.GetProfile(0)) return first->Name;
    return {};
}

} // namespace Quillane
