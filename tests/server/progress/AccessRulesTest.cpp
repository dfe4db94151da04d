/*
 * Checks who may ask the server about whom, and how much a caller may make it store. The REQUESTS
 * table is replayed under different callers, so one loop covers its endpoints with the same
 * expectation. The dashboard and analytics tests deal with bodies that name an account as well.
 * The AnalyticsBounds tests start servers of their own and look into the database file through
 * SqlOnFile.
 */
#include "ProgressServerTest.h"

#include "wire/AnalyticsBody.h"
#include "wire/DashboardBodies.h"
#include "wire/EmptyBody.h"
#include "wire/ProfileSessionBodies.h"
#include "wire/ProgressBodies.h"

#include <sqlite3.h>

#include <ctime>
#include <functional>

using namespace QuillaneAPI;
using namespace Quillane::Testing;

namespace {

class AccessRules : public ProgressServerTest {};

// Each endpoint that names a profile, called by `caller` about `owner`'s child.
struct Request {
    // Only labels the failure messages; the path that is called is the one written inside `send`,
    // so both have to be changed together.
    const char* path;
    // Returns the raw answer, so the loops can check status and error without knowing the result
    // type of each endpoint.
    std::function<RawAnswer(ApiClient&, const Family& caller, const Family& owner)> send;
};

// For the endpoints that carry the key in the body. The reading endpoints of the table pass it
// beside the body, as the last argument of PostRaw.
template <class T> RawAnswer WithCredentials(ApiClient& api, const char* path, const Family& caller, T body) {
    return api.PostRaw(path, Quillane::Serialize(caller.Credentials(body)));
}

// Sets the owner's profile and nothing else: the account and the key have to come from the caller,
// which is how the two families get mixed in one request.
template <class T> T ForProfile(const Family& owner) {
    T body{};
    body.profileId = owner.profileId;
    return body;
}

// The first four entries read and the others write. Entry 0 is also used alone, with a malformed
// key, by WithoutAKeyNothingIsAnswered. A new endpoint that names a profile is covered by both
// loops once it has a row here.
const Request REQUESTS[] = {
    {"/api/inventory.php",
     [](ApiClient& api, const Family& caller, const Family& owner) {
         return api.PostRaw("/api/inventory.php", Quillane::Serialize(ForProfile<InventoryGetBody>(owner)),
                            caller.key);
     }},
    {"/api/profileProgress.php",
     [](ApiClient& api, const Family& caller, const Family& owner) {
         return api.PostRaw("/api/profileProgress.php",
                            Quillane::Serialize(ForProfile<ProfileProgressGetBody>(owner)), caller.key);
     }},
    {"/api/profileStats.php",
     [](ApiClient& api, const Family& caller, const Family& owner) {
         return api.PostRaw("/api/profileStats.php",
                            Quillane::Serialize(ForProfile<ProfileStatsGetBody>(owner)), caller.key);
     }},
    {"/api/nextLevel.php",
     [](ApiClient& api, const Family& caller, const Family& owner) {
         return api.PostRaw("/api/nextLevel.php", Quillane::Serialize(ForProfile<NextLevelGetBody>(owner)),
                            caller.key);
     }},
    {"/api/updateProfile.php",
     [](ApiClient& api, const Family& caller, const Family& owner) {
         return WithCredentials(api, "/api/updateProfile.php", caller, ForProfile<UpdateProfileBody>(owner));
     }},
    {"/api/useConsumable.php",
     [](ApiClient& api, const Family& caller, const Family& owner) {
         // This endpoint answers 400 to a type of 0 or a change of 0, even for the rightful
         // family. A valid pair leaves the profile as the only reason to refuse.
         auto body = ForProfile<UseConsumableBody>(owner);
         body.consumableType = 1;
         body.quantity = -1;
         return WithCredentials(api, "/api/useConsumable.php", caller, body);
     }},
    {"/api/createProfileSession.php",
     [](ApiClient& api, const Family& caller, const Family& owner) {
         return WithCredentials(api, "/api/createProfileSession.php", caller,
                                ForProfile<ProfileSessionCreateBody>(owner));
     }},
    {"/api/updateProfileSession.php",
     [](ApiClient& api, const Family& caller, const Family& owner) {
         return WithCredentials(api, "/api/updateProfileSession.php", caller,
                                ForProfile<ProfileSessionUpdateBody>(owner));
     }},
    {"/api/createLevelSession.php",
     [](ApiClient& api, const Family& caller, const Family& owner) {
         return WithCredentials(api, "/api/createLevelSession.php", caller,
                                ForProfile<LevelSessionBody>(owner));
     }},
    {"/api/updateLevelSession.php",
     [](ApiClient& api, const Family& caller, const Family& owner) {
         return WithCredentials(api, "/api/updateLevelSession.php", caller,
                                ForProfile<LevelSessionUpdateBody>(owner));
     }},
    {"/api/createLevelSequence.php",
     [](ApiClient& api, const Family& caller, const Family& owner) {
         return WithCredentials(api, "/api/createLevelSequence.php", caller,
                                ForProfile<CreateLevelSequenceBody>(owner));
     }},
    {"/api/updateLevelSequence.php",
     [](ApiClient& api, const Family& caller, const Family& owner) {
         return WithCredentials(api, "/api/updateLevelSequence.php", caller,
                                ForProfile<UpdateLevelSequenceBody>(owner));
     }},
};

// The caller has a good key of its own, so this is about ownership and not about signing in. The
// answer is 404 and not 403: it does not confirm that the id belongs to someone else.
TEST_F(AccessRules, OneFamilysKeyNeverReachesAnotherFamilysChild) {
    Family mine = NewFamily(_api);
    Family theirs = NewFamily(_api);
    for (const Request& request : REQUESTS) {
        RawAnswer answer = request.send(_api, mine, theirs);
        EXPECT_EQ(answer.status, 404) << request.path;
        EXPECT_EQ(Quillane::Parse<ErrorBody>(answer.body).error, "profile_not_found") << request.path;
    }
}

TEST_F(AccessRules, WithoutAKeyNothingIsAnswered) {
    Family theirs = NewFamily(_api);
    // A copy that keeps the right account and profile ids. Only the key is missing, so the 401
    // cannot come from a wrong id.
    Family stranger = theirs;
    stranger.key.clear();
    for (const Request& request : REQUESTS) {
        RawAnswer answer = request.send(_api, stranger, theirs);
        EXPECT_EQ(answer.status, 401) << request.path;
        EXPECT_FALSE(Quillane::Parse<ErrorBody>(answer.body).error.empty()) << request.path;
    }
    // A key that is present but unknown is treated like a missing one.
    stranger.key = "not-a-key";
    EXPECT_EQ(REQUESTS[0].send(_api, stranger, theirs).status, 401);
}

TEST_F(AccessRules, AnotherFamilysReadingOfItsInventoryIsRefusedEvenWithAGoodKey) {
    Family mine = NewFamily(_api);
    Family theirs = NewFamily(_api);
    // The same body is sent twice and only the key changes. The 200 for the owner shows that the
    // earlier 404 was not caused by the body.
    InventoryGetBody body;
    body.profileId = theirs.profileId;
    auto refused = _api.Post<InventoryResultBody>("/api/inventory.php", body, mine.key);
    EXPECT_EQ(refused.status, 404);
    EXPECT_TRUE(refused.result.inventory.empty());
    auto allowed = _api.Post<InventoryResultBody>("/api/inventory.php", body, theirs.key);
    EXPECT_EQ(allowed.status, 200);
}

TEST_F(AccessRules, DashboardAndAnalyticsSpeakOnlyForTheKeysAccount) {
    Family mine = NewFamily(_api);
    Family theirs = NewFamily(_api);
    AccountProfilesProgressGetBody dashboard;
    // Here the body names an account and not a profile, and a key of another account gets 403.
    dashboard.accountId = theirs.accountId;
    EXPECT_EQ(
        _api.Post<AccountProfilesProgressResultBody>("/api/accountProfilesProgress.php", dashboard, mine.key)
            .status,
        403);
    EXPECT_EQ(_api.Post<GetAdvicesResultBody>("/api/getAdvices.php", EmptyBody{}).status, 401);

    // Each row is account, profile, key and expected status. An account that is not the key's
    // gives 403, while a foreign child under the right account gives 404. The last row has both a
    // foreign child and account 0 with a key: the account decides, so it is 403.
    struct Case {
        uint32_t accountId;
        uint32_t profileId;
        std::string key;
        int status;
    } cases[] = {
        {0, 0, "", 200},                    // a guest
        {mine.accountId, 0, mine.key, 200}, // signed in, no child chosen
        {mine.accountId, mine.profileId, mine.key, 200},
        {mine.accountId, 0, "", 401},
        {theirs.accountId, theirs.profileId, mine.key, 403},
        {mine.accountId, theirs.profileId, mine.key, 404},
        {0, theirs.profileId, mine.key, 403},
    };
    for (const auto& c : cases) {
        AnalyticsBody event{"game", "game.session.start", c.accountId, c.profileId, {{"type", "Memory"}}};
        EXPECT_EQ(_api.Post<ErrorBody>("/api/analytics.php", event, c.key).status, c.status)
            << c.accountId << "/" << c.profileId;
    }
    // 100 parameters are more than the 32 an event may carry, so the event is refused as malformed
    // (400), not as one too many (429).
    AnalyticsBody flood{"game", "x", 0, 0, std::vector<Parameter>(100, Parameter{"a", "b"})};
    EXPECT_EQ(_api.Post<ErrorBody>("/api/analytics.php", flood).status, 400);
}

} // namespace

namespace {

class AnalyticsFlood : public ProgressServerTest {};

TEST_F(AnalyticsFlood, AGuestAddressStoresABoundedNumberOfEvents) {
    AnalyticsBody event{"app", "application.start", 0, 0, {}};
    int stored = 0;
    int refused = 0;
    // 2100 events against a limit of 2000: the two counters add up to 2100 only if no other status
    // ever came back.
    for (int i = 0; i < 2100; ++i) {
        int status = _api.Post<ErrorBody>("/api/analytics.php", event).status;
        stored += status == 200;
        refused += status == 429;
    }
    EXPECT_EQ(stored, 2000);
    EXPECT_EQ(refused, 100);
    // A signed-in family is counted apart from the guests of the same address.
    Family family = NewFamily(_api);
    // Sent when the guest allowance is already used up, so a shared counter would answer 429 here.
    AnalyticsBody signedIn{"app", "application.start", family.accountId, 0, {}};
    EXPECT_EQ(_api.Post<ErrorBody>("/api/analytics.php", signedIn, family.key).status, 200);
}

// The first column of the first row of `sql` run on the server's file (or 0).
int64_t SqlOnFile(const std::filesystem::path& database, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(database.c_str(), &db);
    // The server may hold the file at the same time; this waits up to five seconds for its lock
    // instead of failing at once.
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt* statement = nullptr;
    int64_t value = 0;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
        // An INSERT gives no row: the first step executes it and the result stays 0. The queries
        // passed here are aggregates, which give exactly one row. A statement that cannot be
        // prepared also ends as 0.
        while (sqlite3_step(statement) == SQLITE_ROW)
            value = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

TEST(AnalyticsBounds, AGuestAddressStoresABoundedVolumeADay) {
    ServerProcess server(ServerWithFixtureContent());
    ApiClient api(server.Port());
    // The largest event a request may carry: 32 parameters of 2 KiB.
    AnalyticsBody heavy{"app", "flood", 0, 0,
                        std::vector<Parameter>(32, Parameter{"p", std::string(2048, 'x')})};
    // One event holds 32 * 2048 = 65536 bytes of values. Sixteen of them make 1048576, the whole 1
    // << 20, before names and punctuation are counted, so the volume limit stops the flood long
    // before the limit on the number of events.
    int stored = 0;
    for (int i = 0; i < 40; ++i)
        stored += api.Post<ErrorBody>("/api/analytics.php", heavy).status == 200;
    EXPECT_LT(stored, 20);
    EXPECT_EQ(api.Post<ErrorBody>("/api/analytics.php", heavy).result.error, "too_many_events");
    EXPECT_LE(SqlOnFile(server.DatabasePath(), "SELECT sum(length(parameters)) FROM analytics_events"),
              1 << 20);
}

TEST(AnalyticsBounds, EventsPastTheRetentionAreDropped) {
    // Runs only to create the database with its tables. It is stopped before old rows are written
    // and a second server opens the same file.
    ServerProcess first(ServerWithFixtureContent());
    ASSERT_EQ(first.Stop(), 0);
    const int64_t now = std::time(nullptr);
    // 31 lies just past the retention of 30 days and 2 well inside it, so three of the four rows
    // have to go.
    for (int64_t age : {400, 200, 31, 2}) // days
        SqlOnFile(first.DatabasePath(),
                  "INSERT INTO analytics_events (type, name, account_id, profile_id, parameters, created_at)"
                  " VALUES ('app', 'old', 0, 0, '[]', " +
                      std::to_string(now - age * 24 * 3600) + ")");
    ServerProcess::Options options = ServerWithFixtureContent();
    options.databasePath = first.DatabasePath();
    options.extraArguments.insert(options.extraArguments.end(), {"--analytics-retention-days", "30"});
    ServerProcess server(options);
    ApiClient api(server.Port());
    ASSERT_EQ(api.Post<ErrorBody>("/api/analytics.php", AnalyticsBody{"app", "new", 0, 0, {}}).status, 200);
    EXPECT_EQ(SqlOnFile(server.DatabasePath(), "SELECT count(*) FROM analytics_events"), 2)
        << "the event of two days ago and the new one";
}

} // namespace
