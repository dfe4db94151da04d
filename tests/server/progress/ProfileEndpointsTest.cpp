/*
 * Drives the profile endpoints of the suite's running server and checks each refusal by its status
 * code, mostly with its error text too. Tests start from NewFamily, which creates an account,
 * signs in and adds a first child, so they share the server process but no account. Requests then
 * carry the family's credentials in the body, or its key as the third argument of Post.
 */
#include "ProgressServerTest.h"

#include "wire/ProfileSessionBodies.h"
#include "wire/ProgressBodies.h"

using namespace QuillaneAPI;
using namespace Quillane::Testing;

namespace {

class ProfileEndpoints : public ProgressServerTest {};

TEST_F(ProfileEndpoints, AnAccountHoldsAtMostFourProfilesListedAtSignIn) {
    Family family = NewFamily(_api);
    // NewFamily has already made one child, so these three bring the account to four and the next
    // one is refused.
    for (const char* name : {"Tom", "Zoé", "Ali"})
        EXPECT_EQ(_api.Post<UintIdBody>("/api/createProfile.php", NewChild(family, name)).status, 200);
    auto fifth = _api.Post<UintIdBody>("/api/createProfile.php", NewChild(family, "Noé"));
    EXPECT_EQ(fifth.status, 409);
    EXPECT_EQ(fifth.result.error, "too_many_profiles");

    // Signs in with the connection key in place of the password, which stays empty.
    auto login =
        _api.Post<LoginResultBody>("/api/login.php", LoginBody(family.email, "", family.key, std::nullopt));
    ASSERT_EQ(login.result.profiles.size(), 4u);
    // Profiles come back in creation order; age 5 and avatar 1 are what NewChild fills in by
    // default.
    EXPECT_EQ(login.result.profiles[0].name, "Léa");
    EXPECT_EQ(login.result.profiles[0].age, 5);
    EXPECT_EQ(login.result.profiles[0].avatar, 1);
    EXPECT_EQ(login.result.profiles[1].name, "Tom");
}

TEST_F(ProfileEndpoints, ABadProfileIsRefusedWithItsReason) {
    Family family = NewFamily(_api);
    // Each row breaks one field and keeps the others valid, so the error can only come from that
    // field.
    struct Case {
        std::string name;
        int32_t age;
        int32_t baseMetaLevel;
        int32_t avatar;
        const char* error;
    } cases[] = {
        {"", 5, 0, 0, "invalid_name"},          {"   ", 5, 0, 0, "invalid_name"},
        {"Lé\na", 5, 0, 0, "invalid_name"},     {std::string(65, 'a'), 5, 0, 0, "invalid_name"},
        {"Léa", -1, 0, 0, "invalid_age"},       {"Léa", 99, 0, 0, "invalid_age"},
        {"Léa", 5, 4, 0, "invalid_meta_level"}, {"Léa", 5, -1, 0, "invalid_meta_level"},
        {"Léa", 5, 0, -2, "invalid_avatar"},
    };
    for (const auto& c : cases) {
        ProfileAndLoginBody body = NewChild(family, c.name, c.age, c.baseMetaLevel);
        // NewChild writes avatar 1 whatever the case, so the row's value has to replace it
        // afterwards.
        body.avatar = c.avatar;
        auto answer = _api.Post<UintIdBody>("/api/createProfile.php", body);
        EXPECT_EQ(answer.status, 400) << c.error;
        EXPECT_EQ(answer.result.error, c.error);
    }
    // The profile itself is valid here: without key or password the answer is 401, not the 400 of
    // a bad field.
    ProfileAndLoginBody noKey = NewChild(family, "Léa");
    noKey.connectionKey.clear();
    EXPECT_EQ(_api.Post<UintIdBody>("/api/createProfile.php", noKey).status, 401);
}

TEST_F(ProfileEndpoints, ProfileSessionsLiveUntilClosedOnce) {
    Family family = NewFamily(_api);
    ProfileSessionCreateBody create = family.Credentials(ProfileSessionCreateBody{});
    create.profileId = family.profileId;
    create.deviceUuid = "tablette-1";
    auto created = _api.Post<UlongIdBody>("/api/createProfileSession.php", create);
    ASSERT_EQ(created.status, 200);

    ProfileSessionUpdateBody update = family.Credentials(ProfileSessionUpdateBody{});
    update.profileId = family.profileId;
    update.sessionId = created.result.id;
    EXPECT_EQ(_api.Post<ErrorBody>("/api/updateProfileSession.php", update).status, 200); // keep-alive
    update.closed = true;
    EXPECT_EQ(_api.Post<ErrorBody>("/api/updateProfileSession.php", update).status, 200);
    auto again = _api.Post<ErrorBody>("/api/updateProfileSession.php", update);
    EXPECT_EQ(again.status, 409);
    EXPECT_EQ(again.result.error, "session_closed");
    // The update still asks to close, but an id that does not exist gives 404 where a closed
    // session gives 409.
    update.sessionId += 1;
    auto unknown = _api.Post<ErrorBody>("/api/updateProfileSession.php", update);
    EXPECT_EQ(unknown.status, 404);
    EXPECT_EQ(unknown.result.error, "session_not_found");

    // This body was accepted above, so only the length of the device id can explain the 400.
    create.deviceUuid.assign(1000, 'u');
    EXPECT_EQ(_api.Post<UlongIdBody>("/api/createProfileSession.php", create).status, 400);
}

TEST_F(ProfileEndpoints, StatisticsCountReadAloneSessions) {
    Family family = NewFamily(_api);
    auto stats = [&] {
        ProfileStatsGetBody body;
        body.profileId = family.profileId;
        auto answer = _api.Post<ProfileStatsResultBody>("/api/profileStats.php", body, family.key);
        EXPECT_EQ(answer.status, 200);
        return answer.result;
    };
    EXPECT_EQ(stats().readAloneSessions, 0);
    EXPECT_GT(stats().readAloneLastSessionDiff, 2592000) << "never read: the tutorial comes first";

    // Types 5, 5 and 0 are played and the count below is 2: type 5 counts as reading alone, type 0
    // does not.
    for (int32_t type : {5, 5, 0})
        EndLevel(_api, family, StartLevel(_api, family, type, 1), {false, 50, false, 20});
    ProfileStatsResultBody after = stats();
    EXPECT_EQ(after.readAloneSessions, 2);
    // An upper bound, because some time passes between the last play and the query.
    EXPECT_LT(after.readAloneLastSessionDiff, 60);
}

TEST_F(ProfileEndpoints, ProgressListsEveryActivityType) {
    Family family = NewFamily(_api);
    ProfileProgressResultBody progress = FetchProgress(_api, family);
    EXPECT_EQ(progress.progress.size(), 8u);
    EXPECT_EQ(progress.lastSessionDuration, 0);
}

} // namespace
