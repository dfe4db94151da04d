// The account and its sessions against the real quillane-server: sign-in by password and by the
// stored key, profiles and their sessions, the profile pick, key renewal, an hour away, analytics.

#include "ApiClient.h"
#include "BackendRig.h"
#include "ServerProcess.h"

#include "app/Analytics.h"
#include "backend/AccountSession.h"
#include "platform/core/Time.h"
#include "wire/ProgressBodies.h"

namespace {

using namespace Quillane;
using namespace QuillaneAPI;
using Quillane::Testing::ApiClient;
using Quillane::Testing::BackendRig;
using Quillane::Testing::ServerProcess;

// Runs the client's account code against a real server process that all tests of the suite share.
// Each test creates an account with the server's admin command, signs in with a login request and
// passes the answer to the account, as a real start does. Results are then checked on both sides:
// the client's state and routes, and the server's view through SQL queries or requests sent
// directly by a second client. Those direct requests show whether the server really closed a
// session or retired a key, which the client's own state cannot prove.
constexpr const char* PASSWORD = "Secret123!";

class AccountServerTest : public ::testing::Test {
protected:
    // Has to run before any fixture object is built, because the rig and the direct client read
    // the server's port in their initialisers.
    static void SetUpTestSuite() { _server = new ServerProcess(); }
    static void TearDownTestSuite() {
        delete _server;
        _server = nullptr;
    }

    // A validated account of its own for each test.
    std::string NewAccount() {
        // Static because the server keeps its accounts from one test to the next: the addresses
        // must differ, parent1, parent2 and so on.
        static int count = 0;
        const std::string email = "parent" + std::to_string(++count) + "@exemple.fr";
        EXPECT_EQ(_server->Admin({"create-account", email, "--validated"}, std::string(PASSWORD) + "\n"), 0);
        return email;
    }

    // Signs in as the sign-in page does; true on success.
    bool SignIn(const std::string& email, const std::string& password, const std::string& key) {
        // Callers give either a password or a key and leave the other one empty.
        auto login = WebAPI::Instance().Login(email, password, key, std::nullopt);
        bool signedIn = false;
        // The callback writes to a local by reference, so the function pumps until it is idle
        // before returning.
        login->SubscribeOnce([&](auto& r) {
            // On a refusal StartSession is not reached, so the account keeps the state it had.
            if (r.GetIsNetworkError() || r.GetIsHttpError()) return;
            const LoginResultBody answer = r.ResultOrDefault();
            _rig.account().StartSession(answer.id, email, password, key, answer);
            signedIn = true;
        });
        // A fatal assertion would not compile here, since it returns without a value from a
        // function that has a result.
        EXPECT_TRUE(_rig.PumpUntilIdle());
        return signedIn;
    }

    // Gives null if the server refuses, which is why callers assert on the result.
    std::shared_ptr<Profile> CreateProfile(const std::string& name, int age) {
        Account& account = _rig.account();
        // Sends the account's current credentials; after a start by key the password is empty and
        // the key alone has to do.
        auto request = WebAPI::Instance().CreateProfile(account.Login, account.Password,
                                                        Account::ConnectionKey(), name, age, 0, 2);
        std::shared_ptr<Profile> created;
        request->SubscribeOnce([&](auto& r) {
            if (r.GetIsNetworkError() || r.GetIsHttpError()) return;
            // Only the id comes from the server. The name and age are those asked for, and no
            // further request is made to read them back.
            created = Profile::Create(r.ResultOrDefault().id, name, age);
            account.AddProfile(created);
        });
        EXPECT_TRUE(_rig.PumpUntilIdle());
        return created;
    }

    static ServerProcess* _server;
    BackendRig _rig{"http://127.0.0.1:" + std::to_string(_server->Port()) + "/"};
    ApiClient _api{_server->Port()};
};
ServerProcess* AccountServerTest::_server = nullptr;

TEST_F(AccountServerTest, SignsInByPasswordThenByTheStoredKeyAtTheNextStart) {
    const std::string email = NewAccount();
    ASSERT_TRUE(SignIn(email, PASSWORD, ""));
    const std::string firstKey = Account::ConnectionKey();
    EXPECT_FALSE(firstKey.empty());
    EXPECT_TRUE(_rig.account().HasSession);
    // Above 2^53 a double no longer holds each integer, so ids of this size reveal a detour
    // through floating point.
    EXPECT_GT(_rig.account().AccountSessionId(), 1ull << 53); // exact through the JSON round trip
    EXPECT_EQ(_rig.account().ProfilesCount(), 0u);

    Account::Reset(); // the next start: only the stored key is known
    // The reset also loses the navigator, so the new account needs it before it signs in.
    Account::Singleton().SetNavigator(_rig.navigator);
    ASSERT_TRUE(SignIn(email, "", Account::ConnectionKey()));
    EXPECT_NE(Account::ConnectionKey(), firstKey); // traded for a fresh one
    EXPECT_EQ(_rig.account().Password, "");
    // StartSession is skipped on this refusal, so the session opened just before is not disturbed.
    EXPECT_FALSE(SignIn(email, "", firstKey)); // the old key no longer opens the account
}

TEST_F(AccountServerTest, AProfilePickLoadsItsDataThenOpensItsSessionAndASwitchClosesIt) {
    ASSERT_TRUE(SignIn(NewAccount(), PASSWORD, ""));
    auto lea = CreateProfile("Léa", 5);
    auto noe = CreateProfile("Noé", 4);
    ASSERT_TRUE(lea && noe);

    std::vector<bool> loaded;
    lea->AdditionalDataCompleted.Subscribe([&](bool ok) { loaded.push_back(ok); });
    // Loads the child's data without choosing her; the session is opened by the choice below.
    lea->LoadAdditionalData();
    ASSERT_TRUE(_rig.PumpUntilIdle());
    EXPECT_EQ(loaded, std::vector<bool>{true});
    EXPECT_EQ(lea->Inventory().Customizations().size(), 15u); // a new child has the default pieces

    Account& account = _rig.account();
    account.SetCurrentProfile(lea, false);
    ASSERT_TRUE(_rig.PumpUntilIdle());
    // Kept aside because the switch to the other child replaces the account's value.
    const std::uint64_t leaSession = account.ProfileSessionId;
    EXPECT_NE(leaSession, 0u);
    EXPECT_EQ(_rig.navigator->calls, std::vector<std::string>{"hub"});

    account.SetCurrentProfile(noe, false);
    ASSERT_TRUE(_rig.PumpUntilIdle());
    EXPECT_NE(account.ProfileSessionId, leaSession);
    ProfileSessionUpdateBody late;
    // Fills only the login part of the body, with the key and no password; the ids are set after
    // it.
    static_cast<LoginBody&>(late) = LoginBody(account.Login, "", Account::ConnectionKey(), std::nullopt);
    late.profileId = lea->ID;
    late.sessionId = leaSession;
    // Sent directly, outside the account, on the session that was left. The 409 proves that the
    // switch closed it on the server and not only in the client.
    const auto answer = _api.Post<ErrorBody>("/api/updateProfileSession.php", late);
    EXPECT_EQ(answer.status, 409);
    EXPECT_EQ(answer.result.error, "session_closed");
}

TEST_F(AccountServerTest, AnotherChoiceBeforeTheFirstSessionIsOpenClosesTheFirstOnTheServer) {
    ASSERT_TRUE(SignIn(NewAccount(), PASSWORD, ""));
    auto lea = CreateProfile("Léa", 5);
    auto noe = CreateProfile("Noé", 4);
    auto zoe = CreateProfile("Zoé", 6);
    ASSERT_TRUE(lea && noe && zoe);
    Account& account = _rig.account();
    // Léa, then Noé before Léa's session is answered; then Zoé and Léa again, both before their answers.
    account.SetCurrentProfile(lea, false);
    // No pump since the first choice, so the first session's id is not known yet and its closing
    // has to wait for the answer.
    account.SetCurrentProfile(noe, false);
    ASSERT_TRUE(_rig.PumpUntilIdle());
    account.SetCurrentProfile(zoe, false);
    account.SetCurrentProfile(lea, false);
    ASSERT_TRUE(_rig.PumpUntilIdle());

    // Gives the ids of the child's sessions that are still open on the server.
    const auto open = [&](const std::shared_ptr<Profile>& profile) {
        return _server->Query("SELECT id FROM profile_sessions WHERE closed_at IS NULL AND profile_id = " +
                              std::to_string(profile->ID));
    };
    EXPECT_TRUE(open(noe).empty()) << "Noé was left for Zoé";
    EXPECT_TRUE(open(zoe).empty()) << "Zoé was left for Léa";
    const auto leaOpen = open(lea);
    // Léa was chosen twice. One open row means that her first session was closed although it was
    // left before its answer.
    ASSERT_EQ(leaOpen.size(), 1u) << "only Léa's second session stays open";
    // The open row must be the session the client believes it is in, or its later updates would go
    // to another one.
    EXPECT_EQ(leaOpen[0][0], std::to_string(account.ProfileSessionId));
    // The hub loads only for the child chosen last of each run of quick choices: Noé, then Léa.
    EXPECT_EQ(_rig.navigator->calls,
              (std::vector<std::string>{"cancel-level", "hub", "cancel-level", "cancel-level", "hub"}));
}

TEST_F(AccountServerTest, ALogOutClosesBothSessionsOnTheServerAlsoWhenSignedInByKey) {
    const std::string email = NewAccount();
    ASSERT_TRUE(SignIn(email, PASSWORD, ""));
    ASSERT_TRUE(CreateProfile("Léa", 5));
    // Covers the whole database, with the sessions other sign-ins left open, so the result is
    // compared with an earlier one and not with an empty list. Sorting makes the two lists
    // comparable, as the union alone promises no order.
    const auto open = [&] {
        return _server->Query("SELECT id FROM account_sessions WHERE closed_at IS NULL UNION ALL "
                              "SELECT id FROM profile_sessions WHERE closed_at IS NULL ORDER BY id");
    };
    // The log-out is tried with the child's session already answered, then with its request still
    // pending.
    for (const bool answeredFirst : {true, false}) {
        // Taken before the sign-in by key, so the two sessions opened in this round must both be
        // gone at the end.
        const auto before = open();
        Account::Reset(); // the next start: only the stored key is known
        Account::Singleton().SetNavigator(_rig.navigator);
        ASSERT_TRUE(SignIn(email, "", Account::ConnectionKey()));
        Account& account = _rig.account();
        account.SetCurrentProfile(account.GetProfile(0), false);
        // Without this pump the log-out comes before the client knows the id of the session it has
        // to close.
        if (answeredFirst) ASSERT_TRUE(_rig.PumpUntilIdle());
        account.LogOut();
        // The key is gone at once, before anything is pumped, yet the closing requests must still
        // be accepted by the server.
        EXPECT_EQ(Account::ConnectionKey(), "") << "the next start asks for the password";
        ASSERT_TRUE(_rig.PumpUntilIdle());
        EXPECT_EQ(open(), before) << "sessions left open, profile session answered first: " << answeredFirst;
        // The log-out emptied the stored key, and the next round signs in with nothing else.
        ASSERT_TRUE(SignIn(email, PASSWORD, "")); // a key for the next start
    }
}

TEST_F(AccountServerTest, TheSessionRenewsItsKeyAndEndsAfterAnHourAway) {
    auto now = std::chrono::system_clock::now();
    // The clock reads the local by reference, so moving it further down is enough to simulate the
    // time away.
    Time::SetWallClock([&] { return now; });
    _rig.engine.Step(1.0 / 60); // starts the tasks of the session refresh the backend placed
    ASSERT_TRUE(SignIn(NewAccount(), PASSWORD, ""));
    const std::string oldKey = Account::ConnectionKey();

    // Makes the renewal due through engine time; the wall clock does not move, so this does not
    // count as time away.
    _rig.engine.Step(AccountSession::REFRESH_CONNECTION_KEY_SECONDS);
    ASSERT_TRUE(_rig.PumpUntilIdle());
    const std::string renewed = Account::ConnectionKey();
    EXPECT_NE(renewed, oldKey);
    EXPECT_TRUE(_rig.account().HasSession);
    // The renewal must also retire the old key on the server, not just store a new one in the
    // client.
    EXPECT_EQ(_api.PostRaw("/api/refreshConnectionKey.php",
                           Serialize(RefreshConnectionKeyBody{_rig.account().Login, oldKey}))
                  .status,
              401);

    // Read while the session is open; it is needed below to ask the server about it.
    const std::uint64_t session = _rig.account().AccountSessionId();
    _rig.engine.NotifyFocus(false);
    now += std::chrono::minutes(61);
    _rig.engine.NotifyFocus(true);
    ASSERT_TRUE(_rig.PumpUntilIdle());
    EXPECT_FALSE(_rig.account().HasSession);
    AccountSessionUpdateBody update;
    // Uses the renewed key, so the refusal comes from the closed session and not from the
    // credentials.
    static_cast<LoginBody&>(update) = LoginBody(_rig.account().Login, "", renewed, std::nullopt);
    update.sessionId = session;
    EXPECT_EQ(_api.Post<ErrorBody>("/api/updateAccountSession.php", update).result.error, "session_closed");
}

// The calls a game queues while its key is being renewed: they left with the old key, the renewal
// retired it on arrival, and a level's end (with its rewards) was lost.
TEST_F(AccountServerTest, ALevelEndQueuedBehindAKeyRenewalIsRecorded) {
    const std::string email = NewAccount();
    ASSERT_TRUE(SignIn(email, PASSWORD, ""));
    const auto child = CreateProfile("Léa", 5);
    ASSERT_TRUE(child);
    // As after a start signed in by key: no password to fall back on.
    auto created = WebAPI::Instance().CreateLevelSession(email, "", Account::ConnectionKey(), *child, 0, 1);
    ASSERT_TRUE(_rig.PumpUntilIdle());
    const std::uint64_t session = created->ResultOrDefault().id;
    // An id of 0 would mean that the level session was not created, and the rest would prove
    // nothing.
    ASSERT_NE(session, 0u);

    const std::string oldKey = Account::ConnectionKey();
    auto renewal = WebAPI::Instance().RefreshConnectionKey(email, oldKey);
    renewal->SubscribeOnce(
        [](auto& answer) { Account::SetConnectionKey(answer.ResultOrDefault().connectionKey); });
    // Built before the renewal is answered, so the key passed here is still the old one.
    auto end = WebAPI::Instance().UpdateLevelSession(email, "", Account::ConnectionKey(), *child, session,
                                                     false, 30, 30, true);
    // The starting text tells a missing answer from a good one, whose error is empty.
    std::string error = "unanswered";
    end->SubscribeOnce([&](auto& answer) { error = answer.GetResultError(); });
    ASSERT_TRUE(_rig.PumpUntilIdle());
    EXPECT_EQ(error, "");
    // Shows that the renewal did go through, so the level's end was not accepted merely because
    // the old key stayed valid.
    EXPECT_NE(Account::ConnectionKey(), oldKey);

    // Reads the progress back from the server with the new key, since an answer without an error
    // does not show that the level was stored.
    const auto progress = _api.Post<ProfileProgressResultBody>(
        "/api/profileProgress.php", ProfileProgressGetBody{child->ID}, Account::ConnectionKey());
    ASSERT_EQ(progress.status, 200) << progress.result.error;
    ASSERT_FALSE(progress.result.progress.empty());
    EXPECT_EQ(progress.result.progress[0].levels.size(), 1u) << "the level's end was recorded";
}

TEST_F(AccountServerTest, TheServerTakesAnalyticsBeforeAndAfterSignIn) {
    std::vector<int> statuses;
    const auto track = [&](const char* name) {
        Analytics::Instance().TrackEvent(name);
        // Taken right after the event is tracked. Each step before it has pumped until idle, so
        // the current request is the event's own.
        auto request = WebAPI::Instance().CurrentRequest();
        EXPECT_TRUE(request);
        if (!request) return;
        // The token is known only once Subscribe has returned, after the callback has been built.
        // The shared pointer lets the callback read the value assigned later.
        auto token = std::make_shared<Subscription>();
        *token = request->Completed.Subscribe([&, token](IJsonWebRequest& sender) {
            // Removes the callback once it has run, so a request adds one status only.
            sender.Completed.Unsubscribe(*token);
            // Network and HTTP errors both count as 0, so the final check needs a good answer
            // before and after the sign-in.
            statuses.push_back(sender.GetIsHttpError() || sender.GetIsNetworkError() ? 0 : 1);
        });
        EXPECT_TRUE(_rig.PumpUntilIdle());
    };
    track("application.start"); // ids 0: no credentials needed
    ASSERT_TRUE(SignIn(NewAccount(), PASSWORD, ""));
    track("signIn.sucess"); // the account's id, checked against the Bearer key
    EXPECT_EQ(statuses, (std::vector<int>{1, 1}));
}

} // namespace
