// The level sequencer with the real level session, both on fake backends: levels chained while the
// sequence's time lasts, the sequence's end report and its rewards, cancelling, pausing, failures.

#include "FakeLevelSequenceBackend.h"
#include "FakeLevelSessionBackend.h"
#include "FakeRewardPresenter.h"
#include "ProgressionFixture.h"

#include "app/Loading.h"
#include "platform/core/Installed.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "progression/LevelSequencer.h"
#include "progression/LevelSession.h"
#include "progression/RunningLevelSequence.h"

namespace Quillane {
namespace {

using QuillaneAPI::RewardInfo;

class LevelSequencerTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        for (const char* name : {"Hangman", "Memory", "Skate", "Home", "Loading"})
            SceneManager::RegisterScene(name, [](Scene&) {});
        WriteIndex("Hangman", "2", "1, 6");
        WriteIndex("Memory", "3", "2");
        ProgressionAccount::SetProvider(account);
        LevelSession::SetBackend(sessions);
        LevelSequencer::SetBackend(sequences);
        Installed<ILevelSequence>::Install(std::make_shared<RunningLevelSequence>());
        Installed<IRewardPresenter>::Install(presenter);
        session = LevelSession::Instance();
        sequencer = LevelSequencer::Instance();
        Step(); // the sequencer starts: it listens to the level session
    }
    void TearDown() override {
        Loading::sceneToLoad.clear();
        LevelSession::SetBackend(nullptr);
        LevelSequencer::SetBackend(nullptr);
        Installed<ILevelSequence>::Install(nullptr);
        Installed<IRewardPresenter>::Install(nullptr);
        ProgressionFixture::TearDown();
    }
    // The backend's next level arrives, then the level is played for `seconds` and ends.
    void PlayNextLevel(std::pair<std::int32_t, std::int32_t> level, double seconds, bool cancelled = false) {
        ASSERT_TRUE(sessions->pendingNext);
        auto next = std::move(sessions->pendingNext);
        next(level);
        Step();
        ASSERT_TRUE(session->IsRunning());
        Step(static_cast<int>(seconds * 10), 0.1);
        session->EndSession(cancelled, -1);
    }
    static std::string ActiveScene() { return SceneManager::GetActiveScene().name(); }
    // Where the loading screen was asked to go (the hub goes through it), or nothing.
    static std::string Loading() { return Loading::sceneToLoad; }

    std::shared_ptr<FakeAccount> account = std::make_shared<FakeAccount>();
    std::shared_ptr<FakeLevelSessionBackend> sessions = std::make_shared<FakeLevelSessionBackend>();
    std::shared_ptr<FakeLevelSequenceBackend> sequences = std::make_shared<FakeLevelSequenceBackend>();
    std::shared_ptr<FakeRewardPresenter> presenter = std::make_shared<FakeRewardPresenter>();
    LevelSession* session = nullptr;
    LevelSequencer* sequencer = nullptr;
};

TEST_F(LevelSequencerTest, LevelsAreChainedWhileTheTimeLastsThenTheSequenceBringsItsRewards) {
    sequencer->StartSequence(LevelSequencer::DEFAULT_SEQUENCE_DURATION);
    EXPECT_EQ(sequences->creations, 1);
    sequences->pendingCreate(ESequenceRequestFailure::None, 77);
    EXPECT_TRUE(sequencer->hasCurrentSequenceId());

    PlayNextLevel({2, 6}, 70);
    // Inside a sequence a level brings no rewards of its own, and the avatar leads to the next level.
    ASSERT_EQ(sessions->reports.size(), 1u);
    EXPECT_FALSE(sessions->reports[0].allowRewards);
    EXPECT_EQ(presenter->nextLevelTransitions, 1);
    EXPECT_EQ(presenter->ends(), 0);
    session->GetNextLevelAndStartSession(false); // as the avatar's cheer does at its end

    PlayNextLevel({3, 2}, 80); // 150 s: still below 180
    EXPECT_EQ(presenter->nextLevelTransitions, 2);
    session->GetNextLevelAndStartSession(false);

    PlayNextLevel({2, 1}, 40); // the time is up while it plays: it is played to its end
    EXPECT_EQ(presenter->nextLevelTransitions, 2);
    EXPECT_FALSE(sequencer->HasStarted());
    ASSERT_EQ(sequences->updates.size(), 1u);
    EXPECT_EQ(sequences->updates[0].sequence, 77u);
    EXPECT_FALSE(sequences->updates[0].cancelled);
    const ILevelSessionBackend::Rewards rewards = {{"consumable", 5, 4}, {"collectable", 1, 3}};
    sequences->pendingUpdate(ESequenceRequestFailure::None, rewards);
    ASSERT_EQ(presenter->shown.size(), 1u);
    EXPECT_EQ(presenter->shown[0].size(), 2u);
}

TEST_F(LevelSequencerTest, AFirstLevelCancelledEndsTheSequenceAtOnceWithoutShowingRewards) {
    sequencer->StartSequence(180);
    sequences->pendingCreate(ESequenceRequestFailure::None, 5);
    sessions->pendingNext(std::make_pair(2, 6));
    Step(30);
    SceneManager::LoadScene("Home"); // the child leaves: the level is cancelled
    Step();
    EXPECT_FALSE(sequencer->HasStarted());
    ASSERT_EQ(sequences->updates.size(), 1u);
    EXPECT_TRUE(sequences->updates[0].cancelled);
    sequences->pendingUpdate(ESequenceRequestFailure::None, {{"consumable", 2, 1}});
    EXPECT_TRUE(presenter->shown.empty());
    EXPECT_EQ(presenter->applied.size(), 1u); // counted in the inventory all the same
    Step(5);
    EXPECT_EQ(ActiveScene(), "Home");
}

TEST_F(LevelSequencerTest, WithoutASequenceIdNoReportIsSentAndTheHubOpensOrTheChildStaysWhereItWent) {
    struct Case {
        ESequenceRequestFailure failure;
        const char* logged;
        bool cancelled;
        const char* scene;
    };
    const Case cases[] = {
        {ESequenceRequestFailure::Network,
         "Error: Network Error. LevelSequencer: cannot create level sequence in database.", false, "Skate"},
        {ESequenceRequestFailure::Http, "Error: Http Error.", false, "Skate"},
        {ESequenceRequestFailure::NullRequest, "Error: Null Request Error.", true, "Home"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        Loading::sceneToLoad.clear();
        SceneManager::LoadScene("Memory");
        Step();
        sequences->updates.clear();
        sequencer->StartSequence(180);
        sequences->pendingCreate(c.failure, std::nullopt);
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        if (c.cancelled) {
            sessions->pendingNext(std::make_pair(2, 6));
            Step(10);
            SceneManager::LoadScene("Home");
            Step();
        } else {
            PlayNextLevel({2, 6}, 200);
        }
        EXPECT_FALSE(sequencer->HasStarted());
        EXPECT_TRUE(sequences->updates.empty());
        Step(3);
        EXPECT_EQ(c.cancelled ? ActiveScene() : Loading(), c.scene) << c.logged;
    }
}

TEST_F(LevelSequencerTest, AFailedEndReportOpensTheHubWithoutRewards) {
    sequencer->StartSequence(60);
    sequences->pendingCreate(ESequenceRequestFailure::None, 9);
    PlayNextLevel({2, 6}, 61);
    LogCapture log;
    sequences->pendingUpdate(ESequenceRequestFailure::Http, {});
    EXPECT_TRUE(log.Contains("Error: Http Error. LevelSequencer: cannot update level sequence in database."));
    EXPECT_TRUE(presenter->shown.empty());
    EXPECT_EQ(Loading(), "Skate");
}

TEST_F(LevelSequencerTest, WithoutANextLevelTheHubOpensAndTheSequenceGoesOn) {
    SceneManager::LoadScene("Memory");
    Step();
    sequencer->StartSequence(180);
    sessions->pendingNext(std::nullopt);
    EXPECT_TRUE(sequencer->HasStarted());
    EXPECT_EQ(Loading(), "Skate");
    // Already in the hub: it stays there, nothing loads again.
    Loading::sceneToLoad.clear();
    SceneManager::LoadScene("Skate");
    Step();
    sequencer->StartSequence(180);
    sessions->pendingNext(std::nullopt);
    EXPECT_EQ(Loading(), "");
    EXPECT_TRUE(sequencer->HasStarted());
}

TEST_F(LevelSequencerTest, PausedTimeIsNotCounted) {
    sequencer->StartSequence(180);
    Step(100, 0.1); // 10 s
    sequencer->CheckPause();
    EXPECT_FALSE(sequencer->IsRunning());
    Step(300, 0.1); // the reading-alone end page, 30 s
    sequencer->CheckResume();
    Step(50, 0.1);
    EXPECT_NEAR(sequencer->Timer(), 15, 0.01);
    sequencer->EndSequence(false);
    sequencer->CheckPause(); // no sequence: no pause
    EXPECT_FALSE(sequencer->IsPaused());
}

} // namespace
} // namespace Quillane
