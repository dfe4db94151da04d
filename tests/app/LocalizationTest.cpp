/*
 * Looks up literal keys in the localization table and compares the optional that comes back with
 * the expected French text, byte for byte, then checks that near misses such as a missing "$" or a
 * trailing space give an empty optional.
 */
#include "app/Localization.h"

#include <gtest/gtest.h>

namespace Quillane {
namespace {

struct KeyCase {
    const char* key;
    const char* text;
};

TEST(Localization, KnownKeysGiveTheirFrenchText) {
    const KeyCase cases[] = {
        {"$Welcome", "Bienvenue"},
        {"$WritingLetters_Title", "Tracé"},
        {"$ReadAloud_Description", "Collection d’histoires à écouter"}, // typographic apostrophe kept
        {"$GoToSignInMenu_Text", "J'ai déjà un compte"},                // straight apostrophe kept
        {"$Step04_AgeRange", "6 - 8 ans"},
        {"$Loading", "Connexion en cours..."},
        {"$SetAge_Title", "Quel âge a-t-il ?"},
    };
    for (const auto& c : cases) {
        const auto text = Localization::GetTextContent(c.key);
        // Stops the test before the dereference below, which is undefined on an empty optional.
        ASSERT_TRUE(text.has_value()) << c.key;
        EXPECT_EQ(*text, c.text) << c.key;
    }
}

TEST(Localization, UnknownKeysGiveNothing) {
    // Keys are exact: case and the leading "$" matter.
    for (const char* key : {"Welcome", "$welcome", "$WELCOME", "$Welcome ", "", "$", "$Nope"})
        EXPECT_FALSE(Localization::GetTextContent(key).has_value()) << '"' << key << '"';
}

} // namespace
} // namespace Quillane
