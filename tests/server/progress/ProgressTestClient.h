/*
 * Helpers that play a family's part against a running server, one request per call. NewFamily
 * comes first, since its account, key and profile id feed the other requests. A level is then
 * played by passing the id from StartLevel to EndLevel, and the Fetch functions read back what the
 * server kept. Most helpers check the status themselves and return just the result; EndLevel
 * leaves that to its caller.
 */
#pragma once

#include "ApiClient.h"
#include "ServerProcess.h"
#include "wire/IdBodies.h"
#include "wire/InventoryBodies.h"
#include "wire/LevelSessionBodies.h"
#include "wire/LoginResultBody.h"
#include "wire/ProfileBodies.h"
#include "wire/ProgressBodies.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace Quillane::Testing {

// One family on the real server: a validated account, its connection key and a first child.
struct Family {
    std::string email;
    std::string key;
    uint32_t accountId = 0;
    uint32_t profileId = 0;

    // Takes the body by value and returns the filled copy, so a request can be built in one
    // expression. Works for any body with login and connectionKey members; the password is left as
    // it was.
    template <class T> T Credentials(T body) const {
        body.login = email;
        body.connectionKey = key;
        return body;
    }
};

// The fixture path is built from a macro that the build must define as a string literal.
inline ServerProcess::Options ServerWithFixtureContent() {
    ServerProcess::Options options;
    options.dev = true;
    options.extraArguments = {"--content", std::string(QUILLANE_TEST_SOURCE_DIR) + "/tests/fixtures/content"};
    return options;
}

// The avatar is fixed at 1, so a test that needs another one sets it on the returned body. The
// family must already hold its key.
inline QuillaneAPI::ProfileAndLoginBody NewChild(const Family& family, std::string name, int32_t age = 5,
                                                 int32_t baseMetaLevel = 0) {
    QuillaneAPI::ProfileAndLoginBody body;
    body.name = std::move(name);
    body.age = age;
    body.baseMetaLevel = baseMetaLevel;
    body.avatar = 1;
    body.login = family.email;
    body.connectionKey = family.key;
    return body;
}

// A fresh family with one child; each call gets its own e-mail address.
inline Family NewFamily(ApiClient& api) {
    static std::atomic<int> counter = 0;
    Family family;
    family.email = "famille" + std::to_string(++counter) + "@example.fr";
    QuillaneAPI::LoginBody credentials(family.email, "Lecture-2026", "", std::nullopt);
    // EXPECT rather than ASSERT, because ASSERT needs a function returning void. After a failure
    // the family still comes back, partly filled.
    EXPECT_EQ(api.Post<QuillaneAPI::ErrorBody>("/api/createAccount.php", credentials).status, 200);
    auto login = api.Post<QuillaneAPI::LoginResultBody>("/api/login.php", credentials);
    EXPECT_EQ(login.status, 200) << login.result.error;
    family.key = login.result.connectionKey;
    family.accountId = login.result.id;
    // Must follow the sign-in: NewChild copies the key stored just above.
    auto child = api.Post<QuillaneAPI::UintIdBody>("/api/createProfile.php", NewChild(family, "Léa"));
    EXPECT_EQ(child.status, 200) << child.result.error;
    family.profileId = child.result.id;
    return family;
}

inline uint64_t StartLevel(ApiClient& api, const Family& family, int32_t type, int32_t index) {
    QuillaneAPI::LevelSessionBody body = family.Credentials(QuillaneAPI::LevelSessionBody{});
    body.profileId = family.profileId;
    body.levelType = type;
    body.levelIndex = index;
    auto answer = api.Post<QuillaneAPI::UlongIdBody>("/api/createLevelSession.php", body);
    EXPECT_EQ(answer.status, 200) << answer.result.error;
    return answer.result.id;
}

// Having nothing left to offer is not an error: the status is still 200 and the type is -1.
inline QuillaneAPI::NextLevelResultBody NextLevel(ApiClient& api, const Family& family, bool firstLevel) {
    QuillaneAPI::NextLevelGetBody body;
    body.profileId = family.profileId;
    body.firstLevel = firstLevel;
    auto answer = api.Post<QuillaneAPI::NextLevelResultBody>("/api/nextLevel.php", body, family.key);
    EXPECT_EQ(answer.status, 200) << answer.result.error;
    return answer.result;
}

// Tests fill this by position or by field name, so the order of the fields matters: {false, 50,
// false, 20} is a level without rewards that lasted 50 and is scored on 20.
struct LevelEnding {
    bool allowRewards = false;
    int32_t duration = 40;
    bool cancelled = false;
    int32_t durationScore = -1; // -1: the duration
};

// Returns the whole answer unchecked, so a test can look at the status and the error as well as
// the result.
inline Answer<QuillaneAPI::LevelSessionUpdateResultBody> EndLevel(ApiClient& api, const Family& family,
                                                                  uint64_t session, LevelEnding ending) {
    QuillaneAPI::LevelSessionUpdateBody body = family.Credentials(QuillaneAPI::LevelSessionUpdateBody{});
    body.profileId = family.profileId;
    body.sessionId = session;
    body.cancelled = ending.cancelled;
    body.duration = ending.duration;
    // With {.duration = 20} the score duration is also 20; with 50 and 20 given, both are sent as
    // they are.
    body.durationScore = ending.durationScore == -1 ? ending.duration : ending.durationScore;
    body.allowRewards = ending.allowRewards;
    return api.Post<QuillaneAPI::LevelSessionUpdateResultBody>("/api/updateLevelSession.php", body);
}

inline QuillaneAPI::InventoryResultBody FetchInventory(ApiClient& api, const Family& family) {
    QuillaneAPI::InventoryGetBody body;
    body.profileId = family.profileId;
    auto answer = api.Post<QuillaneAPI::InventoryResultBody>("/api/inventory.php", body, family.key);
    EXPECT_EQ(answer.status, 200) << answer.result.error;
    return answer.result;
}

inline QuillaneAPI::ProfileProgressResultBody FetchProgress(ApiClient& api, const Family& family) {
    QuillaneAPI::ProfileProgressGetBody body;
    body.profileId = family.profileId;
    auto answer =
        api.Post<QuillaneAPI::ProfileProgressResultBody>("/api/profileProgress.php", body, family.key);
    EXPECT_EQ(answer.status, 200) << answer.result.error;
    return answer.result;
}

// Quantity of one inventory row, 0 when absent.
inline int32_t Count(const QuillaneAPI::InventoryResultBody& inventory, const std::string& type,
                     uint32_t id) {
    // The first matching row wins, and a row holding 0 cannot be told from a missing one.
    for (const auto& row : inventory.inventory)
        if (row.item_type == type && row.item_id == id) return row.quantity;
    return 0;
}

} // namespace Quillane::Testing
