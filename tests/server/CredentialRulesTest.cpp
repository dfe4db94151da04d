#include "security/CredentialRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Quillane::Server;

TEST(CredentialRules, EmailsAreTrimmedLowerCasedAndChecked) {
    EXPECT_EQ(NormalizeEmail("  Marie.Dupont@Exemple.FR \n"), "marie.dupont@exemple.fr");
    struct Case {
        const char* email;
        bool valid;
    };
    const Case cases[] = {
        {"a@b.fr", true},   {"prenom.nom+tag@sous.domaine.org", true},
        {"", false},        {"sans-arobase.fr", false},
        {"@b.fr", false},   {"a@b", false},
        {"a@.fr", false},   {"a@b.", false},
        {"a@@b.fr", false}, {"a b@c.fr", false},
        {"a@b..fr", false}, {"a@b.fr\r\nBcc: x@y.fr", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidEmail(c.email), c.valid) << c.email;
    EXPECT_FALSE(IsValidEmail(std::string(250, 'a') + "@b.fr"));
}

TEST(CredentialRules, PasswordsNeedEightCharactersADigitAndASpecialCharacter) {
    struct Case {
        const char* password;
        bool valid;
    };
    const Case cases[] = {
        {"abcdef1!", true}, {"Motdepasse9?", true}, {"éléphant7", true}, // é counts as special
        {"abcde1!", false}, {"abcdefgh!", false},   {"abcdefgh1", false}, {"abcd efg1", false},
        {"", false},        {"ééé1", false}, // 4 characters, 7 bytes
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidPassword(c.password), c.valid) << c.password;
    EXPECT_FALSE(IsValidPassword(std::string(300, 'a') + "1!"));
}

} // namespace
