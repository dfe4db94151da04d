/*
 * Checks the account, device and session bodies against literal JSON, and the reading of activity
 * types from text. Bodies that extend the login credentials must write those first, and unset
 * strings are written as empty rather than left out. Ids have to keep all their digits through a
 * round trip.
 */
#include "wire/AccountSessionBodies.h"
#include "wire/DeviceBodies.h"
#include "wire/ELevelType.h"
#include "wire/IdBodies.h"
#include "wire/LoginResultBody.h"
#include "wire/RefreshConnectionKeyBody.h"
#include "json/JsonMapper.h"

#include <gtest/gtest.h>

namespace {

using Quillane::Parse;
using Quillane::Serialize;

TEST(WireBodies, CredentialsComeFirstAndAnAbsentQrDataIsEmpty) {
    QuillaneAPI::AccountSessionUpdateBody body;
    // Assigns only the credentials part through the base reference; sessionId and closed belong to
    // the derived body and are set below.
    static_cast<QuillaneAPI::LoginBody&>(body) = QuillaneAPI::LoginBody("a@b.fr", "", "key", std::nullopt);
    body.sessionId = 9007199254740993ull;
    body.closed = true;
    EXPECT_EQ(Serialize(body), R"({"login":"a@b.fr","password":"","connectionKey":"key","qrData":"",)"
                               R"("sessionId":9007199254740993,"closed":true})");
}

TEST(WireBodies, DeviceBodyListsTheDeviceAfterTheCredentials) {
    QuillaneAPI::DeviceBody body;
    body.uuid = "u";
    body.systemFamily = "Linux";
    EXPECT_EQ(Serialize(body), R"({"login":"","password":"","connectionKey":"","qrData":"","uuid":"u",)"
                               R"("model":"","os":"","type":"","name":"","systemFamily":"Linux"})");
}

TEST(WireBodies, LoginResultReadsProfilesAndAnEmptyList) {
    // The accented name checks that text beyond ASCII comes through parsing unchanged.
    const auto result = Parse<QuillaneAPI::LoginResultBody>(
        R"({"error":"","id":4,"connectionKey":"k","profiles":[{"id":2,"name":"Léa","age":5,"baseMetaLevel":1,"avatar":3}]})");
    ASSERT_EQ(result.profiles.size(), 1u);
    EXPECT_EQ(result.profiles[0].name, "Léa");
    EXPECT_EQ(result.profiles[0].avatar, 3);
    EXPECT_TRUE(Parse<QuillaneAPI::LoginResultBody>(R"({"id":4,"profiles":[]})").profiles.empty());
}

TEST(WireBodies, SessionIdsAboveTwoToTheFiftyThreeStayExact) {
    QuillaneAPI::UlongIdBody body;
    // Doubles near 2^62 are 1024 apart and 12345 is not a multiple of 1024, so this id would
    // change if it went through one.
    body.id = (1ull << 62) + 12345;
    EXPECT_EQ(Parse<QuillaneAPI::UlongIdBody>(Serialize(body)).id, body.id);
    EXPECT_EQ(Serialize(RefreshConnectionKeyResultBody{"k2"}), R"({"connectionKey":"k2"})");
}

// The one reading of an activity type written in content or on a command line, for the game and the
// server alike.
TEST(WireBodies, AnActivityTypeIsItsEnumerationNameOrItsNumber) {
    using Quillane::ELevelType;
    // Names match with exact case, and a number must fill the whole text, so "2x" and " 2" give
    // nothing. A well-formed number with no activity behind it, such as "8" or "-1", is refused
    // too.
    const struct {
        const char* text;
        std::optional<ELevelType> type;
    } cases[] = {{"Hangman", ELevelType::Hangman},
                 {"2", ELevelType::Hangman},
                 {"WritingLetters", ELevelType::WritingLetters},
                 {"0", ELevelType::AlphabeticPrinciple},
                 {"hangman", std::nullopt},
                 {"8", std::nullopt},
                 {"-1", std::nullopt},
                 {"2x", std::nullopt},
                 {" 2", std::nullopt},
                 {"", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(Quillane::LevelTypeFromText(c.text), c.type) << c.text;
    EXPECT_EQ(Quillane::LevelTypeEnumName(ELevelType::Memory), "Memory");
    // COUNT is not an activity, so it has no name to give.
    EXPECT_EQ(Quillane::LevelTypeEnumName(ELevelType::COUNT), "");
}

} // namespace
