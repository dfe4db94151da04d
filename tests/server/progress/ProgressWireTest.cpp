/*
 * Pins the JSON form of the request and result bodies without a server. Serialized text is
 * compared whole, so renaming, reordering or adding a member breaks a test, while parsing is
 * checked on partial input and on a round trip.
 */
#include "wire/AnalyticsBody.h"
#include "wire/DashboardBodies.h"
#include "wire/InventoryBodies.h"
#include "wire/LevelSessionBodies.h"
#include "wire/ProfileBodies.h"
#include "wire/ProfileSessionBodies.h"
#include "wire/ProgressBodies.h"
#include "json/JsonMapper.h"

#include <gtest/gtest.h>

using namespace QuillaneAPI;

namespace {

TEST(ProgressWire, MembersTravelInDeclarationOrderWithTheCredentialsFirst) {
    LevelSessionUpdateBody update;
    update.login = "a@b.fr";
    // A double would round this to 9007199254740992, so the id has to be written as an integer.
    update.sessionId = 9007199254740993ull; // above 2^53
    update.duration = 12;
    update.durationScore = 12;
    EXPECT_EQ(Quillane::Serialize(update),
              R"({"login":"a@b.fr","password":"","connectionKey":"","qrData":"","profileId":0,)"
              R"("sessionId":9007199254740993,"cancelled":false,"duration":12,"durationScore":12,)"
              R"("allowRewards":false,"newApi":true})");
    // In this body the credentials follow the profile's own members, and the accented name is
    // written unescaped.
    ProfileAndLoginBody profile;
    profile.name = "Léa";
    EXPECT_EQ(Quillane::Serialize(profile),
              R"({"id":0,"name":"Léa","age":0,"baseMetaLevel":0,"avatar":0,"login":"","password":"",)"
              R"("connectionKey":""})");
}

TEST(ProgressWire, ResultsReadBackWithTheirNestedLists) {
    // The second entry has no levels and "x" matches no member: the list stays empty and the extra
    // key is ignored.
    auto progress = Quillane::Parse<ProfileProgressResultBody>(
        R"({"lastSessionDuration":30,"progress":[{"levels":[{"duration":5,"index":3,"score":0.7}]},{}],"x":1})");
    ASSERT_EQ(progress.progress.size(), 2u);
    EXPECT_FLOAT_EQ(progress.progress[0].levels[0].score, 0.7f);
    EXPECT_TRUE(progress.progress[1].levels.empty());

    AccountProfilesProgressResultBody dashboard;
    // The first phoneme group is empty and the second holds one level, so the round trip must keep
    // empty entries in place.
    dashboard.profiles.push_back(
        {7, 1, 2, 3, 5, 600, {{2, 4, 0.5f, "23/12/2026"}}, {{}, {{{1, 1, 1.0f, ""}}}}});
    auto back = Quillane::Parse<AccountProfilesProgressResultBody>(Quillane::Serialize(dashboard));
    ASSERT_EQ(back.profiles.size(), 1u);
    EXPECT_EQ(back.profiles[0].levels[0].date, "23/12/2026");
    EXPECT_EQ(back.profiles[0].phonemesGroups[1].levels[0].type, 1);

    // Missing members keep their default of -1, which is also how the end of the method is told.
    auto next = Quillane::Parse<NextLevelResultBody>("{}");
    EXPECT_EQ(next.type, -1);
    EXPECT_EQ(next.index, -1);
    auto inventory = Quillane::Parse<InventoryResultBody>(
        R"({"inventory":[{"item_id":1000100,"item_type":"customization","quantity":1}],)"
        R"("customizations":[{"customization_target":0,"customization_set":1}],"avatarCharacterIndex":2})");
    EXPECT_EQ(inventory.inventory[0].item_id, 1000100u);
    EXPECT_EQ(inventory.customizations[0].customization_set, 1);
}

} // namespace
