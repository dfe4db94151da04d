/*
 * Checks the code the mini-games share: the tables that map scene names and level types to
 * instructions and labels, the end of a level, and the feedback, gauge and fatigue components. A
 * level chosen on a cartridge goes through LocallyLoadedLevels, which tracks its start; ending the
 * session then stores its finished key and clears it, while a level started by the level session
 * alone leaves no such key. The fixture replaces the account, backend and reward presenter with
 * fakes and collects analytics events, and tests move time forward with Step.
 */
#include "../../progression/FakeLevelSessionBackend.h"
#include "../../progression/FakeRewardPresenter.h"
#include "../../progression/ProgressionFixture.h"

#include "app/Analytics.h"
#include "app/Loading.h"
#include "avatar/PlayerAvatar.h"
#include "games/framework/AlphabeticPrincipleMiniGame.h"
#include "games/framework/Avatar.h"
#include "games/framework/AvatarConsigne.h"
#include "games/framework/DecodingMiniGame.h"
#include "games/framework/FatigueManager.h"
#include "games/framework/HangmanActivity.h"
#include "games/framework/HangmanMiniGame.h"
#include "games/framework/LocallyLoadedLevels.h"
#include "games/framework/MemoryMiniGame.h"
#include "games/framework/MiniGameBehaviour.h"
#include "games/framework/PaintMiniGame.h"
#include "games/framework/QuestProgressJaugeView.h"
#include "games/framework/ReadAloneMiniGame.h"
#include "games/framework/ReadAloudMiniGame.h"
#include "games/framework/SoundManager.h"
#include "games/framework/SquashBump.h"
#include "games/framework/WritingLettersMiniGame.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Installed.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "progression/LevelSession.h"

namespace Quillane {
namespace {

// The rows cover the edges of the three-letter match. "ReadAloneTuto" and "ReadAloud" both begin
// with "Rea" and so share the readalone clip. "Me" is too short to match and "memory" differs in
// case, so both fall back to "_default". "Decodage" shows that a kind can have its own suffix and
// still have no clip, which leaves the action at None.
TEST(AvatarConsigneTest, TheSceneNamesFirstThreeLettersChooseTheInstruction) {
    using Action = AvatarConsigne::Action;
    struct Case {
        const char* scene;
        const char* clip;
        const char* suffix;
        Action action;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"Memory", "GameSounds/Avatar/Memory/consigne_memory", "_memory", Action::ClickToRepeat},
             {"ReadAloneTuto", "GameSounds/Avatar/ReadAlone/consigne_readalone", "_readalone",
              Action::ClickToRepeat},
             {"ReadAloud", "GameSounds/Avatar/ReadAlone/consigne_readalone", "_readalone",
              Action::ClickToRepeat},
             {"Principe", "GameSounds/Avatar/PrincipeAlphabétique/consigne_principealphabetique",
              "_principealphabetique", Action::ClickToRepeat},
             {"Transition", "GameSounds/Avatar/Transition/consigne_transition", "_transition",
              Action::PlayAtOnce},
             {"Decodage", "", "_decodage", Action::None},
             {"Hangman", "", "_default", Action::None},
             {"Me", "", "_default", Action::None},
             {"memory", "", "_default", Action::None},
         }) {
        const auto choice = AvatarConsigne::ChoiceFor(c.scene);
        EXPECT_EQ(choice.ClipPath(), c.clip) << c.scene;
        EXPECT_EQ(choice.suffix, c.suffix) << c.scene;
        EXPECT_EQ(choice.action, c.action) << c.scene;
    }
}

// Same matching as AvatarConsigne, with different results: the path has no "GameSounds/Avatar/"
// prefix, the transition clip is youpi_transition rather than consigne_transition, and a single
// flag replaces the three-way action. "Tr" is shorter than three letters and gets the default
// instead of the transition row.
TEST(AvatarTest, TheSimpleFormTakesFolderAndSuffixFromTheSceneKind) {
    struct Case {
        const char* scene;
        const char* clip;
        const char* suffix;
        bool playAtOnce;
    };
    for (const Case& c :
         std::initializer_list<Case>{{"Memory", "Memory/consigne_memory", "_memory", false},
                                     {"ReadAloud", "ReadAlone/consigne_readalone", "_readalone", false},
                                     {"Transition", "Transition/youpi_transition", "_transition", true},
                                     {"Decodage", "", "_decodage", false},
                                     {"Hangman", "", "_default", false},
                                     {"Tr", "", "_default", false}}) {
        const Avatar::Choice choice = Avatar::ChoiceFor(c.scene);
        EXPECT_EQ(choice.clipPath, c.clip) << c.scene;
        EXPECT_EQ(choice.suffix, c.suffix) << c.scene;
        EXPECT_EQ(choice.playAtOnce, c.playAtOnce) << c.scene;
    }
}

// Folder, type and display name vary independently: ReadAloud reads from the ReadAlone folder yet
// has its own type and the name "Histoires". For the description the table checks presence alone,
// so rewording one does not break the test.
TEST(MiniGameTest, EachDescriptorNamesItsFolderTypeAndDescription) {
    struct Case {
        std::shared_ptr<MiniGame> game;
        ELevelType type;
        const char* folder;
        const char* name;
        bool described;
    };
    for (const Case& c : std::initializer_list<Case>{
             {std::make_shared<AlphabeticPrincipleMiniGame>(), ELevelType::AlphabeticPrinciple,
              "AlphabeticPrinciple", "Principe Alphabétique", true},
             {std::make_shared<DecodingMiniGame>(), ELevelType::Decodage, "Décodage", "Décodage", true},
             {std::make_shared<HangmanMiniGame>(), ELevelType::Hangman, "Hangman", "Pendu", true},
             {std::make_shared<MemoryMiniGame>(), ELevelType::Memory, "Memory", "Mémoire", true},
             {std::make_shared<PaintMiniGame>(), ELevelType::Paint, "Paint", "Dessin", true},
             {std::make_shared<ReadAloneMiniGame>(), ELevelType::ReadAlone, "ReadAlone", "Lire seul", true},
             {std::make_shared<ReadAloudMiniGame>(), ELevelType::ReadAloud, "ReadAlone", "Histoires", false},
             {std::make_shared<WritingLettersMiniGame>(), ELevelType::WritingLetters, "WritingLetters",
              "Écriture", false}}) {
        EXPECT_EQ(c.game->GetLevelType(), c.type) << c.name;
        EXPECT_EQ(c.game->GetFolderName(), c.folder);
        EXPECT_EQ(c.game->GetLevelTypeName(), c.name);
        EXPECT_EQ(c.game->GetDescription().has_value(), c.described) << c.name;
        // The scene name follows the level type and not the folder, which matters where the two
        // differ, as with ReadAloud and its ReadAlone folder.
        EXPECT_EQ(c.game->GetSceneName(), LevelTypeEnumName(c.type));
    }
}

// The curve rises to 1, holds it from 0.25 to 0.3, dips below zero to -0.1 at 0.8 and returns to
// 0. Starting and ending at 0 is what lets a bump finish on the scale it began with.
TEST(SquashBumpTest, TheCurvePassesThroughItsKeys) {
    for (auto [t, value] :
         std::initializer_list<std::pair<float, float>>{{0, 0}, {0.25f, 1}, {0.3f, 1}, {0.8f, -0.1f}, {1, 0}})
        EXPECT_NEAR(SquashBump::SquashCurve(t), value, 1e-5f) << t;
    // A straight line to the key at 0.25 would give 0.4 here; a quadratic ease-in would give 0.16
    // and fail.
    EXPECT_GT(SquashBump::SquashCurve(0.1f), 0.3f) << "a steep start";
}

// Gives every test a fresh account, backend and event list around one playable level, Hangman 6.
class FrameworkTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        AudioClip::RegisterResourceLoader(); // as the game's composition does
        // The scenes are empty: loading one by name finds something to load without building a
        // real game.
        for (const char* name : {"Hangman", "Skate", "Loading"})
            SceneManager::RegisterScene(name, [](Scene&) {});
        WriteIndex("Hangman", "2", "6");
        Write("GameData/Hangman/Han_0006.json", R"({"menuName": "an, en"})");
        account = std::make_shared<FakeAccount>();
        ProgressionAccount::SetProvider(account);
        backend = std::make_shared<FakeLevelSessionBackend>();
        LevelSession::SetBackend(backend);
        Installed<IRewardPresenter>::Install(std::make_shared<FakeRewardPresenter>());
        Analytics::Instance().tracked.Subscribe([this](const AnalyticsEvent& e) { events.push_back(e); });
        Loading::sceneToLoad.clear();
    }
    // The fakes are held by global holders, so they are taken out here and do not carry over into
    // the next test. The base TearDown comes last, after the state set up on top of it is gone.
    void TearDown() override {
        LocallyLoadedLevels::ResetData();
        LevelSession::SetBackend(nullptr);
        Installed<IRewardPresenter>::Install(nullptr);
        ProgressionFixture::TearDown();
    }
    // Builds the choice a cartridge would make. The data is read from the Han_0006.json written in
    // SetUp, and the asset name "Pendu 6" becomes the start of the settings key "Pendu 6 has been
    // finished".
    MiniGameActivity Cartridge() {
        auto activity = std::make_shared<HangmanActivity>();
        activity->_assetName = "Pendu 6";
        activity->_data = LevelData::GetLevelData<HangmanLevel>(ELevelType::Hangman, 6);
        return {std::make_shared<HangmanMiniGame>(), activity};
    }
    std::shared_ptr<FakeAccount> account;
    std::shared_ptr<FakeLevelSessionBackend> backend;
    std::vector<AnalyticsEvent> events;
};

// A session is started on purpose, so that leaving it running and unreported shows that EndSession
// took the guest path to the hub without closing it.
TEST_F(FrameworkTest, AGuestGoesBackToTheHubWithoutTheLevelSession) {
    account->guest = true;
    LevelSession* session = LevelSession::Instance();
    session->StartSession(ELevelType::Hangman, 6);
    Step(30);
    MiniGameBehaviour::EndSession(false, -1);
    EXPECT_EQ(Loading::sceneToLoad, "Skate");
    EXPECT_TRUE(session->IsRunning()) << "the level session was not asked";
    EXPECT_TRUE(backend->reports.empty());
}

TEST_F(FrameworkTest, ACartridgeLevelIsPlayedThenMarkedFinished) {
    const MiniGameActivity chosen = Cartridge();
    ASSERT_TRUE(chosen._activity->GetData());
    EXPECT_FALSE(chosen._activity->GetHasBeenFinished());
    LocallyLoadedLevels::SetData(chosen);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "activity.start");
    EXPECT_EQ(events[0].parameters.at("miniGame"), "HangmanMiniGame");
    EXPECT_EQ(events[0].parameters.at("level"), "Han_0006 (HangmanLevel)");
    // Read before this test starts a level session, so the id has to come from the cartridge's
    // level.
    EXPECT_EQ(MiniGameBehaviour::CurrentLevelId(), 6);

    LevelSession::Instance()->StartSession(ELevelType::Hangman, 6);
    Step(30);
    MiniGameBehaviour::EndSession(false, -1);
    // The session's end must be the last event. The activity's end is searched for in the whole
    // list, so its exact place before that is left open.
    EXPECT_EQ(events.back().name, "game.session.end");
    EXPECT_TRUE(std::any_of(events.begin(), events.end(),
                            [](const AnalyticsEvent& e) { return e.name == "activity.end"; }));
    EXPECT_EQ(SettingsStore::Main().GetInt("Pendu 6 has been finished"), 1);
    EXPECT_FALSE(LocallyLoadedLevels::HasLevel());
    ASSERT_EQ(backend->reports.size(), 1u);
    // With -1 passed to EndSession, the reported score duration is the measured duration itself.
    EXPECT_EQ(backend->reports[0].durationScore, backend->reports[0].duration);
}

// The counterpart of the cartridge test: the same level and the same ending, but SetData is not
// called. The id then comes from the level session, and neither the finished key nor the
// activity.end event may appear.
TEST_F(FrameworkTest, ALevelOfTheLevelSessionStoresNoFinishedKey) {
    LevelSession* session = LevelSession::Instance();
    session->StartSession(ELevelType::Hangman, 6);
    EXPECT_EQ(MiniGameBehaviour::CurrentLevelId(), 6);
    Step(30);
    MiniGameBehaviour::EndSession(false, -1);
    EXPECT_FALSE(session->IsRunning());
    EXPECT_FALSE(SettingsStore::Main().HasKey("Pendu 6 has been finished"));
    EXPECT_TRUE(std::none_of(events.begin(), events.end(),
                             [](const AnalyticsEvent& e) { return e.name == "activity.end"; }));
}

TEST_F(FrameworkTest, TheGaugeEasesTowardsItsTarget) {
    GameObject& gauge = GameObject::Create("Gauge");
    GameObject& fill = GameObject::Create("Fill");
    QuestProgressJaugeView& view = gauge.AddComponent<QuestProgressJaugeView>();
    view.fill = fill.transform();
    view.SetFillValue(0.5f);
    Step(1, 0.1);
    EXPECT_NEAR(view.shownFill(), 0.2f, 1e-5f); // 0.5 × 0.1 s × 4
    // At 60 frames a second each step closes 4/60 of the remaining gap, so the 0.3 still missing
    // shrinks far below the 0.001 tolerance within 200 frames. The value is read from the fill's x
    // scale, which is what the player sees.
    Step(200);
    EXPECT_NEAR(fill.transform().localScale().x, 0.5f, 1e-3f);
    // A target above 1 is clamped to a full gauge.
    view.SetFillValue(3);
    EXPECT_EQ(view.FillValue(), 1.0f);
}

TEST_F(FrameworkTest, SquashBumpAppearsBumpsAndDisappears) {
    GameObject& object = GameObject::Create("Bumped");
    SquashBump& bump = object.AddComponent<SquashBump>();
    bump.AppearWithBump(Vector3{2, 2, 1});
    EXPECT_EQ(object.transform().localScale(), Vector3::zero);
    Step(6); // the appearance lasts half the bump, 0.1 s
    EXPECT_FALSE(bump.appearing());
    EXPECT_TRUE(bump.bumping());
    Step(6);
    EXPECT_GT(object.transform().localScale().x, 2.0f) << "swollen";
    Step(12);
    // The comparison is exact: a finished bump must leave the requested scale with no remainder,
    // or repeated bumps would drift.
    EXPECT_EQ(object.transform().localScale(), (Vector3{2, 2, 1}));
    bump.DisappearWithBump();
    Step(30);
    EXPECT_FALSE(bump.disappearing());
    EXPECT_NEAR(object.transform().localScale().x, 0.0f, 1e-5f);
    bump.StartBumpLoop(3, 0.5f);
    EXPECT_TRUE(bump.looping());
    // Two seconds are enough for a loop started with these arguments to end by itself, without a
    // call to stop it.
    Step(120);
    EXPECT_FALSE(bump.looping());
}

TEST_F(FrameworkTest, FeedbackVoicesComeFromTheirLists) {
    // The voices come from the shipped content, so the root is switched away from the fixture's
    // own tree before the sound manager is asked for.
    Resources::SetRoot(QUILLANE_TEST_CONTENT_DIR);
    const SoundManager& sounds = SoundManager::Instance();
    ASSERT_EQ(sounds.goodSounds().size(), 4u);
    ASSERT_EQ(sounds.badSounds().size(), 2u);
    EXPECT_EQ(sounds.allSounds().size(), 6u);
    ASSERT_TRUE(sounds.Play("zut"));
    EXPECT_EQ(sounds.Play("zut")->name(), "zut");
    // An unknown name gives an empty result rather than another voice.
    EXPECT_FALSE(sounds.Play("hourra"));
    // The choice is random, so it is drawn twenty times; a bad voice slipping into the draw would
    // be unlikely to stay unseen.
    for (int i = 0; i < 20; ++i) {
        const auto good = sounds.GetRandomGoodMessage();
        EXPECT_TRUE(std::find(sounds.goodSounds().begin(), sounds.goodSounds().end(), good) !=
                    sounds.goodSounds().end());
    }
}

TEST_F(FrameworkTest, TheHubTurnsToNightAfterThirtyMinutesAndTheAvatarIsTired) {
    // The player avatar's animator and voice, which the clock takes at its start.
    GameObject& avatarObject = GameObject::Create("PlayerAvatar");
    Animator& animator = avatarObject.AddComponent<Animator>();
    AnimatorControllerRecord record;
    // A minimal controller: the one bool the fatigue clock sets, and a single state to be in.
    record.parameters = {{FatigueManager::TiredParameter, "bool", 0}};
    record.states = {{"Idle", "", 1}};
    animator.SetController(AnimatorController::Build(record, "Avatar"));
    AvatarAnimHandler& anim = avatarObject.AddComponent<AvatarAnimHandler>();
    anim.audioSource = avatarObject.AddComponent<AudioSource>();
    PlayerAvatar& avatar = avatarObject.AddComponent<PlayerAvatar>();
    avatar.animator = animator;
    avatar.anim = anim;

    GameObject& hub = GameObject::Create("Hub");
    // The hub stays inactive while the component is added and its fields are filled, so it starts
    // with them in place. Activating it afterwards starts the clock, which by then can find the
    // player avatar created above.
    hub.SetActive(false);
    GameObject& night = GameObject::Create("Night");
    GameObject& day = GameObject::Create("Day");
    FatigueManager& fatigue = hub.AddComponent<FatigueManager>();
    fatigue.nightElements = {night};
    fatigue.background = day;
    fatigue.m_tiredSounds = {std::make_shared<AudioClip>("baille", std::vector<float>(100, 0.0f), 1, 22050)};
    hub.SetActive(true);
    Step(1);
    EXPECT_FALSE(night.activeSelf());
    EXPECT_TRUE(day.activeSelf());
    EXPECT_FALSE(animator.GetBool(FatigueManager::TiredParameter));
    // One step of 1790 s stays just under the thirty minutes, 1800 s; the 12 s step below brings
    // the total to about 1802 s and crosses the limit. Testing both sides pins the threshold to
    // that window.
    Step(1, 1790);
    EXPECT_FALSE(fatigue.IsTired());
    EXPECT_FALSE(anim.audioSource->isPlaying());
    Step(1, 12);
    EXPECT_TRUE(fatigue.IsTired());
    EXPECT_TRUE(night.activeSelf());
    EXPECT_FALSE(day.activeSelf());
    EXPECT_TRUE(animator.GetBool(FatigueManager::TiredParameter));
    EXPECT_TRUE(anim.audioSource->isPlaying()); // the sigh, once
}

} // namespace
} // namespace Quillane
