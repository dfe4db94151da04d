// The hub's house entrances: their targets, one tap a visit, and the first level not mastered.

#include "FakeLevelProgressBackend.h"
#include "FakeLevelSequenceBackend.h"
#include "FakeLevelSessionBackend.h"
#include "ProgressionFixture.h"

#include "app/Loading.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/core/PersistentService.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "progression/LevelMenu.h"
#include "progression/LevelProgressBackend.h"
#include "progression/LevelSequencer.h"
#include "progression/LevelSession.h"
#include "progression/SkateEnterButton.h"
#include "progression/SkateLevelsProgressionLoader.h"

namespace Quillane {
namespace {

// Builds a hub with two houses, four Hangman levels and two Paint ones, on fake backends. SetUp
// leaves the loader's first progress request open, so each test chooses the answer, or gives none.
class HubEntryTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        // The scenes are empty: the tests only look at which one is asked for, and loading it
        // needs no content.
        for (const char* name : {"Hangman", "Paint", "Skate", "Loading", "LevelMenu", "Terrier"})
            SceneManager::RegisterScene(name, [](Scene&) {});
        WriteIndex("Hangman", "2", "1, 2, 3, 4");
        for (int id = 1; id <= 4; ++id)
            Write("GameData/Hangman/Han_000" + std::to_string(id) + ".json", R"({"menuName": "l, r, m"})");
        WriteIndex("Paint", "4", "1, 2");
        Write("GameData/Paint/Pai_0001.json", R"({"m_displayName": "Un soleil", "m_afterReadAlone": true})");
        Write("GameData/Paint/Pai_0002.json", R"({"m_displayName": "Un chat"})");
        // The provider and backends are installed before the loader exists, because its first step
        // already sends a request through them.
        ProgressionAccount::SetProvider(account);
        LevelSession::SetBackend(sessions);
        LevelSequencer::SetBackend(sequences);
        SetLevelProgressBackend(progress);
        SceneManager::LoadScene("Skate");
        GameObject& hub = GameObject::Create("Hub");
        GameObject::DontDestroyOnLoad(hub); // the levels started load their scenes
        loader = &hub.AddComponent<SkateLevelsProgressionLoader>();
        Step(); // the loader asks for the child's results
    }
    void TearDown() override {
        // The scene name and the backends are static and would otherwise carry over into the next
        // test.
        Loading::sceneToLoad.clear();
        LevelSession::SetBackend(nullptr);
        LevelSequencer::SetBackend(nullptr);
        SetLevelProgressBackend(nullptr);
        ProgressionFixture::TearDown();
    }
    // Makes an entrance wired to the shared loader. The fields are filled in before the step,
    // since that is when the door reads its type to list the levels. Each call makes a new door,
    // which matters because a door takes one tap only.
    SkateEnterButton& Door(ETarget target, ELevelType type = ELevelType::Hangman, std::string scene = {}) {
        SkateEnterButton& door = GameObject::Create("Door").AddComponent<SkateEnterButton>();
        door.progressLoader = *loader;
        door.m_target = target;
        door.m_levelType = type;
        door.m_sceneName = std::move(scene);
        Step(); // it lists its house's levels
        return door;
    }
    // The level the level session was asked to start, if any.
    std::optional<std::pair<ELevelType, std::int32_t>> Started() const {
        // Existing may give null when no session was ever needed, and a session that has ended
        // counts as nothing started.
        const LevelSession* session = PersistentService<LevelSession>::Existing();
        if (!session || !session->IsRunning()) return std::nullopt;
        return std::make_pair(session->GetLevelType(), session->LevelId());
    }

    // The fakes are shared with the static holders, and the test keeps its own pointers to answer
    // requests and read the records.
    std::shared_ptr<FakeAccount> account = std::make_shared<FakeAccount>();
    std::shared_ptr<FakeLevelSessionBackend> sessions = std::make_shared<FakeLevelSessionBackend>();
    std::shared_ptr<FakeLevelSequenceBackend> sequences = std::make_shared<FakeLevelSequenceBackend>();
    std::shared_ptr<FakeLevelProgressBackend> progress = std::make_shared<FakeLevelProgressBackend>();
    SkateLevelsProgressionLoader* loader = nullptr;
};

TEST_F(HubEntryTest, TheFirstLevelNotMasteredStarts) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::int32_t, float>> scores;
        std::int32_t started;
    };
    // Levels are tried in order and the first scoring 0.2 or less, or without a score, is started.
    // In the last case 0.21, 1 and 0.5 all pass, so level 4, which has no score, is chosen.
    const Case cases[] = {
        {"0.9, 0.1 and none: the second", {{1, 0.9f}, {2, 0.1f}}, 2},
        {"0.9 and none: the second, without a result", {{1, 0.9f}}, 2},
        {"exactly 0.2 is not mastered", {{1, 0.2f}}, 1},
        {"0.21 is", {{1, 0.21f}, {2, 1}, {3, 0.5f}}, 4},
    };
    for (const Case& c : cases) {
        // Answers the request left open by SetUp, or by the end of the previous round. An answer
        // uses up the pending callback, so each round has to finish with a new request.
        progress->Answer(FakeLevelProgressBackend::Results(ELevelType::Hangman, c.scores));
        SkateEnterButton& door = Door(ETarget::FirstUnfinishedLevel);
        door.Tap();
        ASSERT_TRUE(Started()) << c.what;
        EXPECT_EQ(Started()->second, c.started) << c.what;
        // Without this the session would still be running in the next round, and Started could
        // report the old level.
        LevelSession::Instance()->EndSession(true, -1);
        GameObject::Destroy(door.gameObject());
        loader->RequestProgression();
    }
}

TEST_F(HubEntryTest, AllMasteredOrNoResultsOfTheTypeStartARandomLevelOfTheHouse) {
    struct Case {
        LevelProgressList results;
        const char* logged;
    };
    // Both cases end in a random level, so only the logged message tells which path was taken.
    const Case cases[] = {
        {FakeLevelProgressBackend::Results(ELevelType::Hangman, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}),
         "No unfinished level found, loading random level"},
        {LevelProgressList(2), "Progress not found"}, // fewer entries than the types
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that it is judged on its own messages.
        LogCapture log;
        progress->Answer(c.results);
        SkateEnterButton& door = Door(ETarget::FirstUnfinishedLevel);
        door.Tap();
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        ASSERT_TRUE(Started());
        // The pick is random, so only its range can be checked: the house has levels 1 to 4.
        EXPECT_GE(Started()->second, 1);
        EXPECT_LE(Started()->second, 4);
        LevelSession::Instance()->EndSession(true, -1);
        GameObject::Destroy(door.gameObject());
        loader->RequestProgression();
    }
}

TEST_F(HubEntryTest, DrawingsAreNeverChosenAsUnfinishedAndTheOnesForAfterAReadingNeverOffered) {
    progress->Answer(FakeLevelProgressBackend::Results(ELevelType::Paint, {}));
    SkateEnterButton& door = Door(ETarget::FirstUnfinishedLevel, ELevelType::Paint);
    // With a single level left in the list, even a random pick must give level 2, which makes the
    // exact check below possible.
    ASSERT_EQ(door.gamesData.size(), 1u); // Pai_0001 is kept for after a reading
    door.Tap();
    ASSERT_TRUE(Started());
    EXPECT_EQ(*Started(), std::make_pair(ELevelType::Paint, 2));
}

TEST_F(HubEntryTest, WithoutProgressTheEntranceAsksAgainThenFallsBackToARandomLevel) {
    LogCapture log;
    SkateEnterButton& door = Door(ETarget::FirstUnfinishedLevel); // no answer yet
    door.Tap();
    EXPECT_TRUE(log.Contains("Levels progression not loaded, trying again..."));
    // The loader's request in SetUp is the first and the tap sends the second. The fake keeps only
    // the latest callback, so the answer below goes to the tap's request.
    EXPECT_EQ(progress->requests, 2);
    EXPECT_FALSE(Started());
    progress->Answer(std::nullopt); // the second try fails too
    EXPECT_TRUE(log.Contains("Unable to load last unfinished level"));
    // The level starts from the failed answer itself, without another tap.
    EXPECT_TRUE(Started());
}

TEST_F(HubEntryTest, EachTargetGoesWhereItSaysAndASecondTapDoesNothing) {
    SkateEnterButton& menu = Door(ETarget::MenuLevel, ELevelType::Hangman);
    // Set to a different type first, so that finding Hangman afterwards proves the tap wrote it.
    LevelMenu::LevelType = ELevelType::WritingLetters;
    menu.Tap();
    EXPECT_EQ(LevelMenu::LevelType, ELevelType::Hangman); // recorded before the menu loads
    EXPECT_EQ(Loading::sceneToLoad, "LevelMenu");
    // Cleared so that a second load request would show up as a name here.
    Loading::sceneToLoad.clear();
    menu.Tap();
    EXPECT_EQ(Loading::sceneToLoad, "");

    // COUNT is no real level type: a door that leads to a scene goes by the scene name alone.
    Door(ETarget::Scene, ELevelType::COUNT, "Terrier").Tap();
    EXPECT_EQ(Loading::sceneToLoad, "Terrier");

    Door(ETarget::NextLevel).Tap();
    EXPECT_TRUE(LevelSequencer::Instance()->HasStarted());
    EXPECT_EQ(LevelSequencer::Instance()->Duration(), 180);
    EXPECT_EQ(sequences->creations, 1);
    // Ends the sequence while its backend is still installed, before TearDown takes it away.
    LevelSequencer::Instance()->EndSequence(true);
}

} // namespace
} // namespace Quillane
