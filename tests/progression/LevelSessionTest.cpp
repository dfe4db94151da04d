/*
 * Follows single levels from start to end through the shared level session and checks what reaches
 * the backend, the rewards, the analytics and the scenes. The fake backend keeps each request's
 * callback, and a test calls pendingCreate, pendingUpdate or pendingNext at the moment the answer
 * should arrive, which makes late and failed answers easy to place. Step moves scenes and time
 * forward between these calls. The fake account, sequence and presenter are shared with the
 * session, so changing them in a test changes how it behaves.
 */
#include "FakeLevelSessionBackend.h"
#include "FakeRewardPresenter.h"
#include "ProgressionFixture.h"

#include "app/Analytics.h"
#include "backend/AccountNavigator.h"
#include "platform/core/Installed.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "progression/ILevelSequence.h"
#include "progression/LevelSession.h"
#include "progression/RunningLevelSession.h"

#include <optional>

namespace Quillane {
namespace {

// A level sequence the test starts.
class FakeLevelSequence final : public ILevelSequence {
public:
    bool started = false;
    // The session asks this to decide whether a level is played alone or as part of a sequence,
    // which settles whether rewards are requested.
    bool HasStarted() const override { return started; }
};

class LevelSessionTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        for (const char* name :
             {"Hangman", "Memory", "ReadAlone", "ReadAloneTuto", "LevelMenu", "Skate", "Loading"})
            SceneManager::RegisterScene(name, [this, name](Scene&) { built.emplace_back(name); });
        // These are the levels that exist for the tests: Hangman 1 and 6, and Memory 2. Any other
        // id counts as unknown.
        WriteIndex("Hangman", "2", "1, 6");
        WriteIndex("Memory", "3", "2");
        account = std::make_shared<FakeAccount>();
        ProgressionAccount::SetProvider(account);
        backend = std::make_shared<FakeLevelSessionBackend>();
        LevelSession::SetBackend(backend);
        Installed<ILevelSequence>::Install(sequence);
        Installed<IRewardPresenter>::Install(presenter);
        Analytics::Instance().tracked.Subscribe([this](const AnalyticsEvent& e) { events.push_back(e); });
        session = LevelSession::Instance();
    }
    void TearDown() override {
        LevelSession::SetBackend(nullptr);
        Installed<ILevelSequence>::Install(nullptr);
        Installed<IRewardPresenter>::Install(nullptr);
        // Only the profile test installs this, but removing it here also covers that test stopping
        // early.
        Installed<IRunningLevel>::Install(nullptr);
        ProgressionFixture::TearDown();
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : events)
            names.push_back(e.name);
        return names;
    }

    std::shared_ptr<FakeAccount> account;
    std::shared_ptr<FakeLevelSessionBackend> backend;
    LevelSession* session = nullptr;
    std::shared_ptr<FakeLevelSequence> sequence = std::make_shared<FakeLevelSequence>();
    std::shared_ptr<FakeRewardPresenter> presenter = std::make_shared<FakeRewardPresenter>();
    std::vector<std::string> built;
    std::vector<AnalyticsEvent> events;
};

TEST_F(LevelSessionTest, MistakesBeforeTheSessionIdAreSentAfterItWithTheirTime) {
    session->StartSession(ELevelType::Hangman, 6);
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Hangman");
    ASSERT_EQ(backend->created.size(), 1u);
    // A step is a sixtieth of a second, so 180 steps make 3 s and the 120 below bring the clock to
    // 5 s.
    Step(180); // 3 s
    session->CreateMistake(0, "an!=on");
    Step(120);
    // A time given by the caller wins over the clock: this mistake is sent with 9 although only 5
    // s have passed.
    session->CreateMistake(1, "b!=d", 9);
    EXPECT_TRUE(backend->mistakes.empty());
    EXPECT_EQ(session->queuedMistakes(), 2u);
    // The arriving id releases the queue in the order the mistakes were made. Each keeps the time
    // of the mistake, not the time of sending.
    backend->pendingCreate(41);
    EXPECT_EQ(backend->mistakes,
              (std::vector<FakeLevelSessionBackend::Mistake>{{41, 0, "an!=on", 3}, {41, 1, "b!=d", 9}}));
    // With the id known, nothing is queued any more: the mistake goes out at once with the clock's
    // 5 s.
    session->CreateMistake(2, "t!=d");
    EXPECT_EQ(backend->mistakes.back(), (FakeLevelSessionBackend::Mistake{41, 2, "t!=d", 5}));
}

TEST_F(LevelSessionTest, WithoutASessionIdMistakesAreDroppedAndTheEndIsReportedWithZero) {
    session->StartSession(ELevelType::Hangman, 1);
    Step(30);
    session->CreateMistake(0, "a!=o");
    // The backend could not create the session. The queued mistake is dropped, and so is the next
    // one, as neither has an id to belong to.
    backend->pendingCreate(std::nullopt);
    session->CreateMistake(1, "i!=u");
    EXPECT_TRUE(backend->mistakes.empty());
    session->EndSession(false, -1);
    ASSERT_EQ(backend->reports.size(), 1u);
    // The end is still reported, with 0 in place of the missing id.
    EXPECT_EQ(backend->reports[0].sessionId, 0u);
}

TEST_F(LevelSessionTest, DurationsAreRoundedHalvesToEven) {
    struct Case {
        double seconds;
        std::int32_t durationScore;
        std::int32_t duration, score;
    };
    for (const Case& c : std::initializer_list<Case>{
             {12.5, -1, 12, 12}, {13.5, -1, 14, 14}, {12.4, -1, 12, 12}, {40.0, 17, 40, 17}}) {
        session->StartSession(ELevelType::Hangman, 6);
        // A normal step here would add its own time and push 12.5 off the exact half.
        Step(1, 0); // the scene loads; no time passes
        Step(1, c.seconds);
        session->EndSession(false, c.durationScore);
        const LevelSessionReport& report = backend->reports.back();
        EXPECT_EQ(report.duration, c.duration) << c.seconds;
        EXPECT_EQ(report.durationScore, c.score) << c.seconds;
        EXPECT_TRUE(report.allowRewards);
        EXPECT_FALSE(report.cancelled);
    }
    EXPECT_EQ(events.back().name, "game.session.end");
    // The last row played for 40 s, and analytics gets that duration as text, not the score of 17.
    EXPECT_EQ(events.back().parameters.at("duration"), "40");
    EXPECT_EQ(events.back().parameters.at("type"), "Hangman");
}

TEST_F(LevelSessionTest, ASecondStartCancelsTheRunningLevelAndStartsNothing) {
    std::vector<bool> ends;
    session->End.Subscribe([&](bool cancelled) { ends.push_back(cancelled); });
    session->StartSession(ELevelType::Hangman, 6);
    Step(10);
    // A start during a level only cancels it. The session keeps the old type, and Memory has to be
    // started again by a further call.
    session->StartSession(ELevelType::Memory, 2);
    EXPECT_FALSE(session->IsRunning());
    EXPECT_EQ(session->GetLevelType(), ELevelType::Hangman);
    EXPECT_EQ(ends, std::vector<bool>{true});
    ASSERT_EQ(backend->reports.size(), 1u);
    EXPECT_TRUE(backend->reports[0].cancelled);
    // A cancelled level brings no rewards, even outside a sequence.
    EXPECT_FALSE(backend->reports[0].allowRewards);
    EXPECT_EQ(presenter->avatarTransitions, 0);
}

TEST_F(LevelSessionTest, MenusAndTheHubCancelARunningLevelItsOwnSceneDoesNot) {
    session->StartSession(ELevelType::Hangman, 6);
    Step(10);
    // Reloading the level's own scene must not end it, while the menu loaded next does.
    SceneManager::LoadScene("Hangman");
    Step();
    EXPECT_TRUE(session->IsRunning());
    SceneManager::LoadScene("LevelMenu");
    Step();
    EXPECT_FALSE(session->IsRunning());
    ASSERT_EQ(backend->reports.size(), 1u);
    EXPECT_TRUE(backend->reports[0].cancelled);
}

TEST_F(LevelSessionTest, AProfileChangeCancelsARunningLevel) {
    session->StartSession(ELevelType::Hangman, 6);
    Step(10);
    // The navigator knows nothing of LevelSession: it reaches the running level through whatever
    // is installed under this interface.
    Installed<IRunningLevel>::Install(std::make_shared<RunningLevelSession>());
    AccountNavigator navigator;
    navigator.CancelRunningLevel();
    EXPECT_FALSE(session->IsRunning());
    ASSERT_EQ(backend->reports.size(), 1u);
    EXPECT_TRUE(backend->reports[0].cancelled);
    navigator.CancelRunningLevel(); // nothing runs: nothing is reported
    EXPECT_EQ(backend->reports.size(), 1u);
}

TEST_F(LevelSessionTest, InsideASequenceNoRewardsAreAskedAndNoTransitionStarts) {
    sequence->started = true;
    session->StartSession(ELevelType::Hangman, 6);
    Step(10);
    session->EndSession(false, -1);
    EXPECT_FALSE(backend->reports.back().allowRewards);
    // With no rewards asked for, there is no answer to wait for either.
    EXPECT_FALSE(session->waitsForRewards());
    EXPECT_EQ(presenter->avatarTransitions, 0);
}

TEST_F(LevelSessionTest, RewardsOfALevelPlayedAloneAreHandedOn) {
    session->StartSession(ELevelType::Hangman, 6);
    Step(10);
    session->EndSession(false, -1);
    // The level has ended, but the session waits for the end report's answer, because that is what
    // carries the rewards.
    EXPECT_TRUE(session->waitsForRewards());
    EXPECT_EQ(presenter->avatarTransitions, 0);
    backend->pendingUpdate(ILevelSessionBackend::Rewards{{"consumable", 3, 2}});
    ASSERT_EQ(presenter->shown.size(), 1u);
    EXPECT_EQ(presenter->shown[0][0].quantity, 2u);
    EXPECT_FALSE(session->waitsForRewards());
    EXPECT_EQ(account->readAloneSessions, 1);
}

TEST_F(LevelSessionTest, AFailedEndReportReturnsToTheHub) {
    session->StartSession(ELevelType::Hangman, 6);
    Step(10);
    session->EndSession(false, -1);
    backend->pendingUpdate(std::nullopt);
    // The way to the hub leads through the Loading scene. Its builder is empty here, so that is
    // the scene to look for in the record.
    Step(5);
    EXPECT_TRUE(std::find(built.begin(), built.end(), "Loading") != built.end());
    EXPECT_TRUE(presenter->shown.empty());
}

TEST_F(LevelSessionTest, AGuestLevelCallsNoBackendAndStartsTheNextGuestLevel) {
    account->guest = true;
    // The position in the guest levels counted from 0, so 4 is the fifth of them.
    account->guestProgress = 4; // Hangman 6
    session->StartGuestSession();
    Step(10);
    EXPECT_EQ(session->GetLevelType(), ELevelType::Hangman);
    EXPECT_EQ(session->LevelId(), 6);
    session->CreateMistake(0, "an!=on");
    session->EndSession(false, -1);
    EXPECT_TRUE(backend->created.empty());
    EXPECT_TRUE(backend->reports.empty());
    EXPECT_TRUE(backend->mistakes.empty());
    // Ending the level moves the guest on by one and starts ReadAlone 7 within the same call,
    // without another step.
    EXPECT_EQ(account->guestProgress, 5);
    EXPECT_TRUE(session->IsRunning());
    EXPECT_EQ(session->GetLevelType(), ELevelType::ReadAlone);
    EXPECT_EQ(session->LevelId(), 7);
}

TEST_F(LevelSessionTest, TheFirstStartOfATypeWritesItsKeys) {
    SettingsStore& store = SettingsStore::Main();
    session->StartSession(ELevelType::Memory, 2);
    // The key carries the type's number, 3 for Memory.
    EXPECT_EQ(store.GetInt("LevelType_3_played"), 1);
    EXPECT_EQ(store.GetInt("LastUnlockedLevelType"), 3);
    // The level has to end first, since a start during a running level would only cancel it.
    session->EndSession(true, -1);
    store.SetInt("LastUnlockedLevelType", -1); // the hub has shown the new house
    session->StartSession(ELevelType::Memory, 2);
    // The type is already marked as played, so the second start leaves the -1 alone and the new
    // house is not announced twice.
    EXPECT_EQ(store.GetInt("LastUnlockedLevelType"), -1);
    EXPECT_EQ(EventNames().front(), "game.session.start");
    EXPECT_EQ(events.front().parameters.at("index"), "2");
    EXPECT_EQ(events.front().parameters.at("type"), "Memory");
}

TEST_F(LevelSessionTest, NextLevelDrawsWhatTheBackendLeavesOpenAndReplacesUnknownLevels) {
    std::vector<std::string> errors;
    session->NextLevelError.Subscribe([&](const std::string& text) { errors.push_back(text); });
    session->GetNextLevelAndStartSession(true);
    session->GetNextLevelAndStartSession(true); // a request is already pending
    // The backend chose the type but left the level open with -1, so the id is drawn from the
    // Hangman index, which holds 1 and 6.
    backend->pendingNext(std::make_pair(2, -1));
    EXPECT_TRUE(session->IsRunning());
    EXPECT_EQ(session->GetLevelType(), ELevelType::Hangman);
    EXPECT_TRUE(session->LevelId() == 1 || session->LevelId() == 6);
    session->EndSession(true, -1);

    session->GetNextLevelAndStartSession(false);
    backend->pendingNext(std::make_pair(2, 99)); // not on this device: a random level instead
    EXPECT_TRUE(session->IsRunning());
    // The replacement may be of another type, so the test can only ask that the level exists.
    EXPECT_TRUE(LevelData::IsValidLevel(session->GetLevelType(), session->LevelId()));
    session->EndSession(true, -1);

    session->GetNextLevelAndStartSession(false);
    backend->pendingNext(std::nullopt);
    // One message in all: the open and the unknown level before it were replaced without an error,
    // and only the failed request reports one.
    EXPECT_EQ(errors, std::vector<std::string>{"Veuillez vérifier votre connexion."});
    EXPECT_FALSE(session->IsRunning());
}

} // namespace
} // namespace Quillane
