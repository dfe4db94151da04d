// The account, its session refresh and the child profile against a scripted peer: routing, guest
// mode, the profile's additional data, the refresh timers and the time away.

#include "BackendRig.h"
#include "BackendStub.h"

#include "app/Analytics.h"
#include "backend/AccountSession.h"
#include "backend/BackendAccountState.h"
#include "backend/ConnectionKeyStore.h"
#include "backend/CustomizationId.h"
#include "backend/ProfileNameGetter.h"
#include "platform/core/Time.h"

#include <fstream>

#include <boost/json.hpp>

namespace {

using namespace Quillane;
using namespace QuillaneAPI;
using Quillane::Testing::BackendRig;
using Quillane::Testing::BackendStub;
using Strings = std::vector<std::string>;

// Drives the account, the child profile and the session refresh against a stub peer that answers
// with scripted JSON and records the requests it receives. A test acts through the rig, pumps
// until nothing is pending, then compares the recorded paths and bodies, the navigator's calls and
// the stored settings with what it expects. Signing in hands the account a ready login answer, so
// the peer sees no login request, and the children 11 and 12 and the key come from that answer.
// The second fixture adds a wall clock moved by hand, apart from the engine steps that make the
// refresh timers due.
LoginResultBody TwoChildren() {
    LoginResultBody answer;
    answer.id = 42;
    answer.connectionKey = "cle-neuve";
    answer.profiles = {{11, "Léa", 2, 1, 3}, {12, "Noé", 9, 0, 1}};
    return answer;
}

class AccountProfileTest : public ::testing::Test {
protected:
    // A fatal assertion inside a helper leaves only the helper, and the calling test goes on with
    // its next line. May be called again in the same test once the session has ended, as the loops
    // over cases do.
    void SignIn() {
        _rig.account().StartSession(42, "a@b.fr", "Secret1!", "", TwoChildren());
        ASSERT_TRUE(_rig.PumpUntilIdle());
    }
    // Counts over the whole life of the peer, so requests made by SignIn are included. The path
    // must match entirely, with its leading slash.
    std::size_t CallsTo(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& seen : _peer.Paths())
            count += seen == path;
        return count;
    }

    // Must stay declared before the rig: members are built in this order and the rig needs the
    // peer's address. Destruction runs the other way, so the peer outlives the rig.
    BackendStub _peer;
    BackendRig _rig{_peer.BaseUrl()};
};

TEST_F(AccountProfileTest, StartSessionBuildsTheProfilesStoresTheKeyAndOpensTheSessions) {
    _peer.Answer([](const httplib::Request& request, httplib::Response& response) {
        // The id is 2^54 + 1, which a double cannot hold: it would round to 18014398509481984. The
        // exact comparison further down therefore fails if the id passes through a floating-point
        // number on its way.
        response.set_content(request.path == "/api/createAccountSession.php" ? R"({"id":18014398509481985})"
                                                                             : "{}",
                             "application/json");
    });
    int started = 0;
    // Subscribed before signing in, or the one raise would be missed.
    _rig.account().SessionStarted.Subscribe([&] { ++started; });
    SignIn();

    Account& account = _rig.account();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(account.HasSession);
    ASSERT_EQ(account.ProfilesCount(), 2u);
    EXPECT_EQ(account.GetProfile(0)->Name, "Léa");
    EXPECT_EQ(account.GetProfile(0)->Age(), 3); // clamped from 2
    EXPECT_EQ(account.GetProfile(1)->Age(), 7); // clamped from 9
    EXPECT_EQ(account.GetProfile(0)->BaseMetaLevel, 1);
    EXPECT_EQ(account.GetProfile(0)->Avatar.Skin, 3);
    // The result is the position in the account's list, not the server's id: the second child has
    // id 12 and gives 1. A profile the account does not hold gives -1.
    EXPECT_EQ(account.GetProfileId(account.GetProfile(1)), 1);
    EXPECT_EQ(account.GetProfileId(Profile::Create()), -1);
    EXPECT_EQ(Account::ConnectionKey(), "cle-neuve");
    EXPECT_EQ(account.AccountSessionId(), 18014398509481985ull);
    // Comparing the full list checks the order as well, and that nothing else was sent.
    EXPECT_EQ(_peer.Paths(),
              (Strings{"/api/createDevice.php", "/api/linkDevice.php", "/api/createAccountSession.php"}));
    // The key lives in the protected store only, never in the plain settings file.
    std::ifstream settings(SettingsStore::Main().path());
    // Reads the whole file into one string; the empty braces stand for the end-of-stream iterator.
    const std::string text((std::istreambuf_iterator<char>(settings)), {});
    EXPECT_EQ(text.find("cle-neuve"), std::string::npos);
}

TEST_F(AccountProfileTest, TheNameToAddressIsTheCurrentProfilesElseTheFirstsElseEmpty) {
    // Nobody is signed in yet, so there is no profile to take a name from.
    EXPECT_EQ(ProfileNameGetter::GetProfileName(_rig.account()), "");
    SignIn();
    // Signing in chooses no child, so the first of the list answers here.
    EXPECT_EQ(ProfileNameGetter::GetProfileName(_rig.account()), "Léa");
    _rig.account().SetCurrentProfile(_rig.account().GetProfile(1), false);
    EXPECT_EQ(ProfileNameGetter::GetProfileName(_rig.account()), "Noé");
}

TEST_F(AccountProfileTest, ChoosingProfilesClosesTheOldSessionCancelsTheLevelAndLoadsTheHub) {
    SignIn();
    // Set after signing in, so that 500 becomes the id of the profile session and not of the
    // account session.
    _peer.AnswerJson(R"({"id":500})");
    Account& account = _rig.account();
    account.SetCurrentProfile(account.GetProfile(0), false);
    ASSERT_TRUE(_rig.PumpUntilIdle());
    EXPECT_EQ(account.ProfileSessionId, 500u);
    account.SetCurrentProfile(account.GetProfile(0), false); // already current: nothing
    ASSERT_TRUE(_rig.PumpUntilIdle());
    // A single entry after two choices shows that choosing the current child again did not reload
    // the hub.
    EXPECT_EQ(_rig.navigator->calls, (Strings{"hub"}));

    // Marks where the switch begins, so its two requests can be read at this index and the next
    // one.
    const std::size_t before = _peer.Seen().size();
    account.SetCurrentProfile(account.GetProfile(1), false);
    ASSERT_TRUE(_rig.PumpUntilIdle());
    const auto seen = _peer.Seen();
    // The switch sends exactly two requests, the closing one first. It has to carry the ids of the
    // child being left, 11 and 500, not those of the child being opened.
    ASSERT_EQ(seen.size(), before + 2);
    EXPECT_EQ(seen[before].path, "/api/updateProfileSession.php");
    const auto closing = boost::json::parse(seen[before].body).as_object();
    EXPECT_EQ(closing.at("profileId"), 11);
    EXPECT_EQ(closing.at("sessionId"), 500);
    EXPECT_EQ(closing.at("closed"), true);
    EXPECT_EQ(seen[before + 1].path, "/api/createProfileSession.php");
    EXPECT_EQ(account.GetPreviousProfile(), account.GetProfile(0));
    // The first choice has no level to cancel because no child was current; the switch cancels
    // before the hub is loaded again.
    EXPECT_EQ(_rig.navigator->calls, (Strings{"hub", "cancel-level", "hub"}));
}

TEST_F(AccountProfileTest, AFailedAccountSessionLeavesItsIdAtZeroForTheLaterUpdates) {
    // Set before signing in, so the requests of the sign-in itself are refused.
    _peer.AnswerJson(R"({"error":"unauthorized"})", 401);
    SignIn();
    // The session flag does not depend on the server opening an account session; the login answer
    // is enough.
    EXPECT_TRUE(_rig.account().HasSession);
    EXPECT_EQ(_rig.account().AccountSessionId(), 0u);
    _rig.account().UpdateSessionOnServer();
    ASSERT_TRUE(_rig.PumpUntilIdle());
    // The update still goes out with id 0 instead of being held back, and it is a keep-alive, not
    // a closing.
    const auto update = boost::json::parse(_peer.Seen().back().body).as_object();
    EXPECT_EQ(update.at("sessionId"), 0);
    EXPECT_EQ(update.at("closed"), false);
}

TEST_F(AccountProfileTest, AFailedProfileSessionLeavesTheUserWhereTheChoiceWasMade) {
    SignIn();
    // Set after signing in, so only the profile session is refused.
    _peer.AnswerJson(R"({"error":"profile_not_found"})", 404);
    _rig.account().SetCurrentProfile(_rig.account().GetProfile(0), false);
    ASSERT_TRUE(_rig.PumpUntilIdle());
    EXPECT_EQ(_rig.account().ProfileSessionId, 0u);
    // The hub waits for a good answer to the session request; with a 404 no route is taken at all.
    EXPECT_TRUE(_rig.navigator->calls.empty());
}

TEST_F(AccountProfileTest, EndSessionGoesHomeDirectlyOrThroughTheLoadingScreen) {
    // One way of ending: whether a child was chosen, the navigator's calls for the whole case, and
    // the paths that must come last at the peer.
    struct Case {
        bool withProfile;
        Strings routes;
        Strings lastCalls;
    };
    const Case cases[] = {
        {false, {"home"}, {"/api/updateAccountSession.php"}},
        {true,
         {"hub", "cancel-level", "home-loading"},
         {"/api/updateProfileSession.php", "/api/updateAccountSession.php"}},
    };
    for (const Case& c : cases) {
        // Both cases share one rig, so the calls of the first would otherwise be counted in the
        // second.
        _rig.navigator->calls.clear();
        SignIn();
        if (c.withProfile) {
            _rig.account().SetCurrentProfile(_rig.account().GetProfile(0), false);
            ASSERT_TRUE(_rig.PumpUntilIdle());
        }
        _rig.account().EndSession();
        _rig.account().EndSession(); // no session any more: nothing
        ASSERT_TRUE(_rig.PumpUntilIdle());
        EXPECT_FALSE(_rig.account().HasSession);
        EXPECT_EQ(_rig.account().CurrentProfile(), nullptr);
        // With a child, the first entry comes from the choice and the other two from the ending.
        // The exact match also shows that the second EndSession added no route.
        EXPECT_EQ(_rig.navigator->calls, c.routes) << c.withProfile;
        const Strings paths = _peer.Paths();
        // The peer's record is never cleared between cases, so only its tail is compared: the last
        // path without a child, the last two with one.
        EXPECT_EQ(Strings(paths.end() - static_cast<long>(c.lastCalls.size()), paths.end()), c.lastCalls);
        // In both cases the account session is closed last, after the child's session if there is
        // one.
        const auto closing = boost::json::parse(_peer.Seen().back().body).as_object();
        EXPECT_EQ(closing.at("closed"), true);
    }
}

TEST_F(AccountProfileTest, AGuestPlaysWithoutSendingAnythingButAnalytics) {
    Account& account = _rig.account();
    account.StartGuestMode();
    // Sent while the guest plays, this is the one request expected to reach the peer.
    Analytics::Instance().TrackEvent("noSignIn.click");
    account.GuestModeStepCompleted();
    account.StartGuestMode(); // a new guest run replaces the guest profile
    ASSERT_TRUE(_rig.PumpUntilIdle());

    ASSERT_EQ(account.ProfilesCount(), 1u);
    EXPECT_EQ(account.CurrentProfile()->Name, "Invité");
    EXPECT_EQ(account.CurrentProfile()->Age(), 6);
    EXPECT_EQ(account.CurrentProfile()->ID, 0u);
    // The step completed in the first run no longer counts after the second start.
    EXPECT_EQ(account.guestModeProgress, 0);
    // The second start finds a guest already current, hence the cancelled level before the second
    // hub.
    EXPECT_EQ(_rig.navigator->calls, (Strings{"hub", "cancel-level", "hub"}));
    EXPECT_EQ(_peer.Paths(), (Strings{"/api/analytics.php"}));
    // A text match on the raw body: it needs both ids at 0, side by side, in this order and
    // without spaces.
    EXPECT_NE(_peer.Seen()[0].body.find(R"("accountId":0,"profileId":0)"), std::string::npos);
}

TEST_F(AccountProfileTest, TheGuestPartEndsAfterSixLevelsOrWithAStoredFlag) {
    Account& account = _rig.account();
    account.StartGuestMode();
    // Five steps leave the guest part open; the sixth, below, ends it.
    for (int level = 0; level < 5; ++level)
        account.GuestModeStepCompleted();
    EXPECT_FALSE(account.GuestModeCompleted());
    account.GuestModeStepCompleted();
    EXPECT_TRUE(account.GuestModeCompleted());
    // Completion is also written to the settings, so it survives the reset that follows.
    EXPECT_EQ(SettingsStore::Main().GetInt("GuestModeCompleted"), 1);

    Account::Reset();
    EXPECT_TRUE(Account::Singleton().GuestModeCompleted()); // the stored 1 from an earlier run counts
    // Passing false does not undo the completion: the check two lines down still gives true.
    Account::Singleton().SetGuestModeCompleted(false);
    EXPECT_EQ(Account::Singleton().guestModeProgress, 0);
    EXPECT_TRUE(Account::Singleton().GuestModeCompleted());

    EXPECT_FALSE(Account::Singleton().AutoLoginProfile());
    Account::Singleton().SetAutoLoginProfileId(12);
    EXPECT_TRUE(Account::Singleton().AutoLoginProfile());
    Account::Singleton().ResetAutoLoginProfile();
    // The fallback is 0, so reading -1 proves the reset wrote a value and did not just leave the
    // entry missing.
    EXPECT_EQ(SettingsStore::Main().GetInt("autoLoginProfile", 0), -1);
}

TEST_F(AccountProfileTest, TheShellReadsHomesFlagsAndTheAvatarFromTheAccount) {
    IAccountState& state = AccountState::Get(); // placed by the backend's start-up
    EXPECT_FALSE(state.HomeFlags().hasSession);
    // Empty, not 0, when no child is current, so a missing avatar cannot be taken for skin 0.
    EXPECT_EQ(state.CurrentProfileSkin(), std::nullopt);
    _rig.account().StartGuestMode();
    // The flag belongs to the class, not to an object. It shows as a sign-in request until
    // ClearSignInRequest takes it back.
    BackendAccountState::BackToLogin = true;
    EXPECT_TRUE(state.HomeFlags().guestMode);
    EXPECT_TRUE(state.HomeFlags().signInRequested);
    state.ClearSignInRequest();
    EXPECT_FALSE(state.HomeFlags().signInRequested);
    SignIn();
    _rig.account().SetCurrentProfile(_rig.account().GetProfile(0), false);
    EXPECT_TRUE(state.HomeFlags().hasSession);
    // Signing in ends the guest mode started above.
    EXPECT_FALSE(state.HomeFlags().guestMode);
    EXPECT_EQ(state.CurrentProfileSkin(), 3);
}

TEST_F(AccountProfileTest, TheProfileAgeStaysBetweenThreeAndSeven) {
    // Pairs of the age given and the age kept: both limits, a value inside, and values beyond each
    // end, down to a negative one.
    const std::pair<int, int> cases[] = {{2, 3}, {3, 3}, {5, 5}, {7, 7}, {9, 7}, {-4, 3}};
    auto profile = Profile::Create();
    for (const auto& [given, kept] : cases) {
        profile->SetAge(given);
        EXPECT_EQ(profile->Age(), kept) << given;
    }
}

// The additional data of a pick: statistics first, then the inventory rebuilt from its rows.
TEST_F(AccountProfileTest, AProfilePickLoadsStatisticsThenRebuildsTheInventory) {
    _peer.Answer([](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/api/profileStats.php") {
            response.set_content(R"({"readAloneSessions":4,"readAloneLastSessionDiff":3600})",
                                 "application/json");
            return;
        }
        // Customization ids are 1000000 + 100 × set + slot. So 1000302 is set 3, slot 2, the
        // bear's hands, while 1001300 names set 13, which does not exist, and adds no piece.
        response.set_content(R"({"inventory":[
              {"item_id":5,"item_type":"consumable","quantity":3},
              {"item_id":1,"item_type":"collectable","quantity":12},
              {"item_id":1000302,"item_type":"customization","quantity":1},
              {"item_id":1001300,"item_type":"customization","quantity":1},
              {"item_id":2,"item_type":"treasure","quantity":9},
              {"item_id":4,"item_type":"consumable","quantity":-2}],
            "customizations":[{"customization_target":0,"customization_set":1},
                              {"customization_target":0,"customization_set":3},
                              {"customization_target":4,"customization_set":99}],
            "avatarCharacterIndex":2})",
                             "application/json");
    });
    auto profile = Profile::Create(11, "Léa", 5);
    profile->Inventory().UpdateConsumable(EConsumableType::Plum, 8); // from an earlier pick: cleared
    // Keeps each value raised, so both the number of raises and their results are checked.
    std::vector<bool> completions;
    profile->AdditionalDataCompleted.Subscribe([&](bool ok) { completions.push_back(ok); });
    profile->LoadAdditionalData();
    ASSERT_TRUE(_rig.PumpUntilIdle());

    // The order shows that the inventory is asked for after the statistics. The exact list also
    // shows that the eight plums added above were not reported.
    EXPECT_EQ(_peer.Paths(), (Strings{"/api/profileStats.php", "/api/inventory.php"}));
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_EQ(profile->ReadAloneSessions, 4);
    EXPECT_EQ(profile->ReadAloneLastSessionDiff, 3600);
    const Inventory& inventory = profile->Inventory();
    EXPECT_EQ(inventory.GetQuantity(EConsumableType::Apple), 3);
    EXPECT_EQ(inventory.GetQuantity(EConsumableType::Plum), 0);
    EXPECT_EQ(inventory.GetQuantity(EConsumableType::Cherry), 0); // a negative row counts as none
    EXPECT_EQ(inventory.Collectables().at(ECollectableType::Star), 12);
    EXPECT_TRUE(inventory.IsCustomizationUnlocked(ESkinSetType::Bear, ESkinItemTarget::Hands));
    EXPECT_EQ(inventory.Customizations().size(), 16u); // the 15 default pieces and the bear's hands
    EXPECT_EQ(profile->Avatar.Customizations.Worn(ESkinItemTarget::Head),
              ESkinSetType::Bear); // the later row wins
    // The row for this target names set 99; the tail stays on the default piece.
    EXPECT_EQ(profile->Avatar.Customizations.Worn(ESkinItemTarget::Tail), ESkinSetType::Default);
    EXPECT_EQ(profile->Avatar.CharacterIndex, 2u);
    // Loading never reports an item as eaten.
    EXPECT_EQ(CallsTo("/api/useConsumable.php"), 0u);
}

TEST_F(AccountProfileTest, AFailedLoadReportsFalseFirstAndAFailedInventoryKeepsThePreviousOne) {
    // A failed statistics answer raises false but does not stop the load, so the good inventory
    // raises true after it. When the inventory fails there is a single false: good statistics
    // raise nothing by themselves.
    struct Case {
        const char* failing;
        std::vector<bool> completions;
    };
    // The picker reacts to the first raise only, so a failed statistics answer decides the pick.
    const Case cases[] = {{"/api/profileStats.php", {false, true}}, {"/api/inventory.php", {false}}};
    for (const Case& c : cases) {
        // The path is copied into the handler, which stays in place at the peer after this
        // statement.
        _peer.Answer(
            [failing = std::string(c.failing)](const httplib::Request& request, httplib::Response& response) {
                response.status = request.path == failing ? 500 : 200;
                response.set_content(request.path == failing ? R"({"error":"boom"})" : R"({"inventory":[]})",
                                     "application/json");
            });
        auto profile = Profile::Create(11, "Léa", 5);
        // Tells a kept inventory from a replaced one: the peer's good answer is empty, so a
        // rebuild would leave no grapes.
        profile->Inventory().UpdateConsumable(EConsumableType::Grape, 2);
        std::vector<bool> completions;
        profile->AdditionalDataCompleted.Subscribe([&](bool ok) { completions.push_back(ok); });
        profile->LoadAdditionalData();
        ASSERT_TRUE(_rig.PumpUntilIdle());
        EXPECT_EQ(completions, c.completions) << c.failing;
        // Only here must the grapes remain; in the other case the empty inventory has been loaded.
        if (std::string(c.failing) == "/api/inventory.php") {
            EXPECT_EQ(profile->Inventory().GetQuantity(EConsumableType::Grape), 2);
        }
    }
}

TEST_F(AccountProfileTest, EatingReportsANegativeChangeAndCountsNeverGoBelowZero) {
    SignIn();
    auto profile = _rig.account().GetProfile(0);
    Inventory& inventory = profile->Inventory();
    // The count goes from 0 to 1, back to 0, then stays at 0 instead of falling to -1.
    inventory.UpdateConsumable(EConsumableType::Cherry, 1);
    inventory.UpdateConsumable(EConsumableType::Cherry, -1);
    inventory.UpdateConsumable(EConsumableType::Cherry, -1);
    inventory.UpdateConsumable(EConsumableType::None, 5);
    ASSERT_TRUE(_rig.PumpUntilIdle());
    EXPECT_EQ(inventory.GetQuantity(EConsumableType::Cherry), 0);
    // The total over all kinds would show 5 if the change made for None had been kept.
    EXPECT_EQ(inventory.GetQuantity(), 0);
    // Four changes lead to two reports.
    ASSERT_EQ(CallsTo("/api/useConsumable.php"), 2u);
    const auto use = boost::json::parse(_peer.Seen().back().body).as_object();
    // The report carries the change, -1, and not the count that is left, which is 0.
    EXPECT_EQ(use.at("quantity"), -1);
    EXPECT_EQ(use.at("consumableType"), 4);
    EXPECT_EQ(use.at("profileId"), 11);
}

TEST_F(AccountProfileTest, CustomizationIdsDecodeOnlyToExistingPieces) {
    // An id splits as 1000000 + 100 × set + slot: 1000804 gives set 8, slot 4, and 1001204 gives
    // set 12, slot 4. Slot 5 and set 13 are just past the end, and the last two ids lie below the
    // base.
    const std::pair<std::uint32_t, std::optional<SkinTuple>> cases[] = {
        {1000100, SkinTuple{ESkinSetType::PussInBoots, ESkinItemTarget::Head}},
        {1000804, SkinTuple{ESkinSetType::Christmas, ESkinItemTarget::Tail}},
        {1001204, SkinTuple{ESkinSetType::Thumbelina2, ESkinItemTarget::Tail}},
        {1000005, std::nullopt}, // slot 5
        {1001300, std::nullopt}, // set 13
        {999999, std::nullopt},
        {0, std::nullopt},
    };
    for (const auto& [id, piece] : cases)
        EXPECT_EQ(CustomizationId::Decode(id), piece) << id;
}

// The session refresh, with the wall clock in the test's hands.
class AccountSessionTest : public AccountProfileTest {
protected:
    void SetUp() override {
        // The clock reads the member at each call, so moving it takes effect at once.
        Time::SetWallClock([this] { return _now; });
        _session = AccountSession::Instance(); // placed by the backend's start-up
        _rig.engine.Step(1.0 / 60);            // starts its tasks
    }
    // Moves engine time only. The wall clock stays put, so the refresh timers and the time away
    // are tested apart.
    void Advance(double seconds) { _rig.engine.Step(seconds); }

    // An arbitrary fixed start, so results do not depend on the day of the run; the tests use only
    // differences from it.
    std::chrono::system_clock::time_point _now{std::chrono::hours(24 * 365 * 56)};
    // Not owned: the fixture only borrows the instance and must not delete it.
    AccountSession* _session = nullptr;
};

TEST_F(AccountSessionTest, WithoutASessionNeitherTaskSendsAnything) {
    // One second past the longer of the two periods, so both tasks have come due.
    Advance(AccountSession::REFRESH_CONNECTION_KEY_SECONDS + 1);
    ASSERT_TRUE(_rig.PumpUntilIdle());
    EXPECT_TRUE(_peer.Seen().empty());
}

TEST_F(AccountSessionTest, KeepAlivesEveryMinuteAndARenewalEveryFiveMinutes) {
    SignIn();
    _rig.account().SetCurrentProfile(_rig.account().GetProfile(0), false);
    ASSERT_TRUE(_rig.PumpUntilIdle());
    const std::size_t before = _peer.Seen().size();
    _peer.Answer([](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.path == "/api/refreshConnectionKey.php" ? R"({"connectionKey":"cle-2"})"
                                                                             : "{}",
                             "application/json");
    });
    Advance(AccountSession::UPDATE_SESSIONS_SECONDS);
    ASSERT_TRUE(_rig.PumpUntilIdle());
    // Brings the total to one renewal period. The step spans several keep-alive periods, yet just
    // one more pair of updates is sent: a long step is not made up for with several.
    Advance(AccountSession::REFRESH_CONNECTION_KEY_SECONDS - AccountSession::UPDATE_SESSIONS_SECONDS);
    ASSERT_TRUE(_rig.PumpUntilIdle());
    const Strings paths = _peer.Paths();
    EXPECT_EQ(Strings(paths.begin() + static_cast<long>(before), paths.end()),
              (Strings{"/api/updateAccountSession.php", "/api/updateProfileSession.php",
                       "/api/updateAccountSession.php", "/api/updateProfileSession.php",
                       "/api/refreshConnectionKey.php"}));
    EXPECT_EQ(Account::ConnectionKey(), "cle-2");
    EXPECT_TRUE(_rig.account().HasSession);
    // The renewal is asked for with the old key; the new one arrives only in its answer.
    EXPECT_EQ(boost::json::parse(_peer.Seen().back().body).at("connectionKey"), "cle-neuve");
}

TEST_F(AccountSessionTest, AFailedRenewalEndsTheSession) {
    SignIn();
    // The refusal carries an empty key, which must not replace the stored one.
    _peer.AnswerJson(R"({"connectionKey":"","error":"invalid_connection_key"})", 401);
    Advance(AccountSession::REFRESH_CONNECTION_KEY_SECONDS);
    ASSERT_TRUE(_rig.PumpUntilIdle());
    EXPECT_FALSE(_rig.account().HasSession);
    EXPECT_EQ(Account::ConnectionKey(), "cle-neuve"); // kept: the next start tries it
}

TEST_F(AccountSessionTest, ARenewalAnsweredAfterTheSessionEndedIsStillStored) {
    SignIn();
    _peer.AnswerJson(R"({"connectionKey":"cle-tardive"})");
    // Nothing is pumped between the renewal and the end of the session, so the answer is handled
    // when the session is already over.
    _session->RefreshConnectionKey();
    _rig.account().EndSession();
    ASSERT_TRUE(_rig.PumpUntilIdle());
    // If the late answer were dropped, the next start would be left with a key that has already
    // been replaced.
    EXPECT_EQ(Account::ConnectionKey(), "cle-tardive");
}

// Both ways of leaving, losing the focus and being paused, are tried with 59 and 61 minutes, one
// minute on each side of the limit.
TEST_F(AccountSessionTest, MoreThanAnHourAwayEndsTheSession) {
    struct Case {
        std::chrono::minutes away;
        bool paused; // paused rather than unfocused
        bool stillSignedIn;
    };
    const Case cases[] = {{std::chrono::minutes(59), false, true},
                          {std::chrono::minutes(61), false, false},
                          {std::chrono::minutes(59), true, true},
                          {std::chrono::minutes(61), true, false}};
    for (const Case& c : cases) {
        SignIn();
        if (c.paused)
            _rig.engine.NotifyPause(true);
        else
            _rig.engine.NotifyFocus(false);
        // Only the wall clock moves here. No engine step is made, so the refresh timers play no
        // part in the result.
        _now += c.away;
        if (c.paused)
            _rig.engine.NotifyPause(false);
        else
            _rig.engine.NotifyFocus(true);
        // Checked before pumping: the session ends during the notification of the return, not when
        // an answer arrives.
        EXPECT_EQ(_rig.account().HasSession, c.stillSignedIn)
            << c.away.count() << " min, paused " << c.paused;
        ASSERT_TRUE(_rig.PumpUntilIdle());
        // Leaves each case signed out, so the next sign-in starts afresh.
        if (_rig.account().HasSession) _rig.account().EndSession();
    }
}

TEST_F(AccountSessionTest, QuittingEndsTheSession) {
    SignIn();
    _rig.engine.NotifyQuit();
    // Nothing is pumped after the quit, so the session has to end within the notification itself.
    EXPECT_FALSE(_rig.account().HasSession);
    // The closing request is already under way at this point. The base address ends with a slash,
    // so the path is appended without one.
    EXPECT_EQ(WebAPI::Instance().CurrentRequest()->GetUrl(),
              _peer.BaseUrl() + "api/updateAccountSession.php");
}

} // namespace
