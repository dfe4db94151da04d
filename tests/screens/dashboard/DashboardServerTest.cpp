#include "BackendRig.h"
#include "ChildSignIn.h"
#include "FakeRewardPresenter.h"
#include "ServerProcess.h"

#include "app/SceneLabel.h"
#include "backend/Profile.h"
#include "backend/WebAPI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Installed.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RichText.h"
#include "platform/gui/Text.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/io/Resources.h"
#include "progression/LevelData.h"
#include "progression/LevelHelper.h"
#include "progression/LevelSession.h"
#include "screens/ProfileProgression.h"
#include "screens/ProfileProgressionDetailsContent.h"
#include "screens/ProfileProgressionPage.h"
#include "screens/ProfileProgressionPhoneme.h"
#include "screens/ProfileProgressionScene.h"
#include "screens/ProfileProgressionShownProfile.h"
#include "ui/BarChart.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace Quillane::Testing {
namespace {

namespace fs = std::filesystem;

constexpr int64_t DAY = 86400;

// The built content with a method of its own (the same for the server and the game), so that the
// figures below follow from the levels played and not from the shipped method's changes: group 1 is
// trained by the memory game 1, decoding 1 and letters 1, group 2 by dictation 3 and the memory game 4.
fs::path MethodContent() {
    const fs::path built = QUILLANE_TEST_CONTENT_DIR;
    const fs::path root = fs::temp_directory_path() / ("quillane-dashboard-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "GameData");
    for (const auto& entry : fs::directory_iterator(built))
        if (entry.path().filename() != "GameData")
            fs::create_symlink(entry.path(), root / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(built / "GameData"))
        if (entry.path().filename() != "PhonemesGroupsList.json")
            fs::create_symlink(entry.path(), root / "GameData" / entry.path().filename());
    std::ofstream(root / "GameData" / "PhonemesGroupsList.json") << R"({"m_items": [
        {"m_index": 0, "m_color": "#EF4B96", "m_phonemes": ["a", "i", "o", "u", "é", "e"],
         "m_levels": [{"m_levelType": 3, "m_levelIndex": 1}, {"m_levelType": 1, "m_levelIndex": 1},
                      {"m_levelType": 0, "m_levelIndex": 1}]},
        {"m_index": 1, "m_color": "#FFA300", "m_phonemes": ["n", "p", "t", "j"],
         "m_levels": [{"m_levelType": 2, "m_levelIndex": 3}, {"m_levelType": 3, "m_levelIndex": 4}]},
        {"m_index": 2, "m_color": "#6BAA43", "m_phonemes": ["l", "r", "m"],
         "m_levels": [{"m_levelType": 2, "m_levelIndex": 1}]},
        {"m_index": 3, "m_color": "#4198D8", "m_phonemes": ["ch", "v"],
         "m_levels": [{"m_levelType": 2, "m_levelIndex": 2}]}]})";
    return root;
}

// A family of two children against the real server: Léa (5, from the first step) and Tom (6, from
// decoding, which starts at the second of the four groups). Levels are played through the game's level
// session, so the server scores them from the mistakes; their dates and lengths are then moved back over the
// last weeks, as a family's evenings would have left them (a test cannot wait for those weeks).
class DashboardServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(content);
        LevelData::ResetCache();
        for (std::string_view name :
             {SceneLabel::Skate, SceneLabel::Loading, SceneLabel::Home, SceneLabel::Memory,
              SceneLabel::Decodage, SceneLabel::Hangman, SceneLabel::AlphabeticPrinciple})
            SceneManager::RegisterScene(std::string(name), [](Scene&) {});
        SceneManager::RegisterScene(std::string(SceneLabel::ProfileProgression),
                                    &BuildProfileProgressionScene);
        Installed<IRewardPresenter>::Install(presenter);
        Installed<IDashboardProfile>::Install(std::make_shared<ProfileProgressionShownProfile>());
        lea = SignInChild(rig, server, "famille.dashboard@example.fr", "Léa", 5);
        ASSERT_TRUE(lea);
        tom = AddChild("Tom", 6, 1);
        ASSERT_TRUE(tom);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(content, ignored);
        Installed<IRewardPresenter>::Install(nullptr);
        Installed<IDashboardProfile>::Install(nullptr);
        ProfileProgression::returnScene = std::string(SceneLabel::Skate);
    }

    std::shared_ptr<Profile> AddChild(const std::string& name, int age, int step) {
        std::shared_ptr<Profile> child;
        Account& account = rig.account();
        auto create = WebAPI::Instance().CreateProfile(account.Login, account.Password,
                                                       Account::ConnectionKey(), name, age, step, 1);
        create->SubscribeOnce([&](auto& r) {
            if (r.GetIsNetworkError() || r.GetIsHttpError()) return;
            child = Profile::Create(r.ResultOrDefault().id, name, age);
            account.AddProfile(child);
        });
        rig.PumpUntilIdle();
        return child;
    }

    // One level played by `child` with `mistakes` mistakes, to its end.
    void Play(const std::shared_ptr<Profile>& child, ELevelType type, int id, int mistakes) {
        rig.account().SetCurrentProfile(child, false);
        ASSERT_TRUE(rig.PumpUntilIdle());
        LevelSession* session = LevelSession::Instance();
        session->StartSession(type, id);
        ASSERT_TRUE(
            rig.Pump([&] { return session->levelSessionId() != 0 && !session->waitingForLevelSessionId(); }));
        for (int i = 0; i < mistakes; ++i)
            session->CreateMistake(static_cast<std::uint32_t>(i), "erreur");
        session->EndSession(false, -1);
        ASSERT_TRUE(rig.PumpUntilIdle());
    }

    // Moves the child's levels, oldest first, to the given days ago with the given lengths.
    void SpreadOverDays(const Profile& child, const std::vector<std::pair<int, int>>& daysAndSeconds) {
        const auto ids = server.Query(
            "SELECT id FROM level_sessions WHERE profile_id = " + std::to_string(child.ID) + " ORDER BY id");
        ASSERT_EQ(ids.size(), daysAndSeconds.size());
        const int64_t now = static_cast<int64_t>(std::time(nullptr));
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const auto [days, seconds] = daysAndSeconds[i];
            const int64_t ended = now - days * DAY - static_cast<int64_t>(ids.size() - i) * 60;
            server.Execute("UPDATE level_sessions SET ended_at = " + std::to_string(ended) +
                           ", started_at = " + std::to_string(ended - seconds) +
                           ", duration = " + std::to_string(seconds) + " WHERE id = " + ids[i][0]);
        }
    }

    ProfileProgression& OpenDashboard() {
        SceneManager::LoadScene(SceneLabel::ProfileProgression);
        platform.Step();
        ProfileProgression* dashboard = ProfileProgression::Singleton();
        EXPECT_TRUE(dashboard);
        EXPECT_TRUE(rig.Pump([&] { return dashboard && dashboard->page(); }));
        platform.RunFrames(2);
        return *dashboard;
    }

    // The visible text of the object of that name in the dashboard.
    static std::string TextOf(const std::string& name) {
        for (Text* text : GameObject::FindObjectsOfType<Text>())
            if (text->gameObject().name() == name && text->gameObject().activeInHierarchy())
                return text->text();
        return "<none>";
    }
    static GameObject* Find(const std::string& name) {
        for (Transform* transform : GameObject::FindObjectsOfType<Transform>(true))
            if (transform->gameObject().name() == name) return &transform->gameObject();
        return nullptr;
    }
    static bool Shown(const std::string& name) {
        GameObject* object = Find(name);
        return object && object->activeInHierarchy();
    }
    // The colour of the shown chip of that phoneme in the current group's card.
    static std::optional<Color> ChipColor(const std::string& card, const std::string& phoneme) {
        for (ProfileProgressionPhoneme* chip : GameObject::FindObjectsOfType<ProfileProgressionPhoneme>())
            if (chip->gameObject().activeInHierarchy() && chip->caption && chip->caption->text() == phoneme &&
                chip->transform().parent() && chip->transform().parent()->gameObject().name() == card)
                return chip->background->color();
        return std::nullopt;
    }
    void Shoot(const std::string& name) {
        platform.RunFrames(3);
        const fs::path dir = fs::path(QUILLANE_TEST_BINARY_DIR) / "screenshots";
        fs::create_directories(dir);
        ASSERT_TRUE(platform.Screenshot(dir / ("dashboard-" + name + ".png")));
    }
    void ShowPage(ProfileProgression& dashboard, std::size_t page) {
        dashboard.SetPage(dashboard.m_pages[page].get());
        platform.RunFrames(2);
    }

    fs::path content = MethodContent();
    ServerProcess server{{false, true, {"--content", content.string()}, {}}};
    BackendRig rig{"http://127.0.0.1:" + std::to_string(server.Port()) + "/"};
    HeadlessPlatform platform{rig.engine, {1280, 800, content.string(), 1, false}};
    std::shared_ptr<FakeRewardPresenter> presenter = std::make_shared<FakeRewardPresenter>();
    std::shared_ptr<Profile> lea;
    std::shared_ptr<Profile> tom;
};

Color Hex(const char* text) {
    return *RichText::ParseColor(text);
}

TEST_F(DashboardServerTest, EachChildShowsTheirOwnPlayedHistory) {
    // Léa: the memory game without a mistake (1.0), decoding with four (0.5), letters with twelve (0.25),
    // then the memory game again; over three weeks.
    Play(lea, ELevelType::Memory, 1, 0);
    Play(lea, ELevelType::Decodage, 1, 4);
    Play(lea, ELevelType::AlphabeticPrinciple, 1, 12);
    Play(lea, ELevelType::Memory, 1, 0);
    SpreadOverDays(*lea, {{20, 9 * 60}, {13, 15 * 60}, {6, 12 * 60}, {0, 7 * 60}});
    // Tom, from decoding: dictation without a mistake (1.0), the memory game of his group with four (0.5).
    Play(tom, ELevelType::Hangman, 3, 0);
    Play(tom, ELevelType::Memory, 4, 4);
    SpreadOverDays(*tom, {{2, 25 * 60}, {1, 40 * 60}});
    rig.account().SetCurrentProfile(lea, false);
    rig.PumpUntilIdle();

    ProfileProgression& dashboard = OpenDashboard();
    EXPECT_EQ(dashboard.profiles().size(), 2u);
    EXPECT_EQ(TextOf("ProfileName"), "Léa");
    EXPECT_EQ(TextOf("PhaseTitle"), "Connaissance des lettres");
    // (9 + 15 + 12 + 7) minutes over four days of play in the last thirty.
    EXPECT_EQ(TextOf("TimeText"), "11 min");
    // Group 0's levels: the memory game (a i o u, best 1.0, counted once), decoding and letters
    // (a i o u é e, 0.5 and 0.25). "a": 1.75 / 3 = 0.58, shown as 0.5; "é": 0.75 / 2 = 0.375, as 0.2.
    EXPECT_FLOAT_EQ(LevelHelper::GetPhonemeScore("a"), 0.5f);
    EXPECT_FLOAT_EQ(LevelHelper::GetPhonemeScore("é"), 0.2f);
    EXPECT_FLOAT_EQ(LevelHelper::GetPhonemeScore("ch"), 1.0f); // trained by no level of her group
    EXPECT_EQ(ChipColor("SoundsCard", "a"), Hex("#FFA300"));
    EXPECT_EQ(ChipColor("SoundsCard", "é"), Hex("#F44063"));
    EXPECT_EQ(TextOf("SoundsLabel"), "3 activités");
    const auto* daily = Find("DailyChart")->GetComponent<BarChart>();
    ASSERT_EQ(daily->bars().size(), 28u);
    EXPECT_FLOAT_EQ(daily->bars().back().value, 7);
    EXPECT_FLOAT_EQ(daily->bars()[27 - 13].value, 15);
    EXPECT_TRUE(Shown("DailyChart"));
    EXPECT_FALSE(Shown("GroupsEmpty"));
    Shoot("lea-home");
    ShowPage(dashboard, 1);
    EXPECT_EQ(TextOf("ActivitiesCaption"), "liste des 4 dernières activités");
    Shoot("lea-activities");

    // Tom: another phase, other sounds, his own minutes; never Léa's.
    Find("NextProfile")->GetComponent<Button>()->onClick.Invoke();
    platform.RunFrames(2);
    EXPECT_EQ(TextOf("ProfileName"), "Tom");
    EXPECT_EQ(TextOf("ActivitiesCaption"), "liste des 2 dernières activités");
    Shoot("tom-activities");
    ShowPage(dashboard, 0);
    EXPECT_EQ(TextOf("PhaseTitle"), "Décodage");
    EXPECT_EQ(TextOf("TimeText"), "32 min"); // 65 minutes over two days: 1950 s, 32.5, to the even 32
    // "n": dictation 3 and the memory game 4, (1.0 + 0.5) / 2.
    EXPECT_FLOAT_EQ(LevelHelper::GetPhonemeScore("n"), 0.75f);
    EXPECT_EQ(ChipColor("SoundsCard", "n"), Hex("#6BAA43"));
    Shoot("tom-home");
    // From the first child, "previous" wraps to the last.
    Find("NextProfile")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(TextOf("ProfileName"), "Léa");
    Find("PreviousProfile")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(TextOf("ProfileName"), "Tom");
}

TEST_F(DashboardServerTest, AChildTheServerDoesNotKnowShowsAnEmptyPageNotThePreviousChild) {
    Play(lea, ELevelType::Memory, 1, 0);
    // A child added on this device whose profile the backend does not list.
    rig.account().AddProfile(Profile::Create(999999, "Inès", 4));
    rig.account().SetCurrentProfile(lea, false);
    rig.PumpUntilIdle();
    ProfileProgression& dashboard = OpenDashboard();
    EXPECT_TRUE(Shown("Figures"));
    dashboard.SetCurrentProfileId(-1); // the last child
    platform.RunFrames(2);
    EXPECT_EQ(TextOf("ProfileName"), "Inès");
    EXPECT_FALSE(Shown("Figures"));
    EXPECT_TRUE(Shown("Empty"));
    EXPECT_NE(TextOf("EmptyText").find("Inès"), std::string::npos);
    ShowPage(dashboard, 1);
    EXPECT_FALSE(Shown("ActivityList"));
    EXPECT_TRUE(Shown("DetailsEmpty"));
    // Tom is known but has not played: his figures are his own empty ones.
    dashboard.SetCurrentProfileId(1);
    platform.RunFrames(2);
    EXPECT_TRUE(Shown("ActivitiesEmpty"));
    EXPECT_EQ(TextOf("ActivitiesCaption"), "liste des 0 dernières activités");
    ShowPage(dashboard, 0);
    EXPECT_TRUE(Shown("DailyEmpty"));
    EXPECT_TRUE(Shown("GroupsEmpty"));
    EXPECT_EQ(TextOf("FavoriteActivity"), "Pas encore de favori");
}

TEST_F(DashboardServerTest, TheAdviceOfTheMomentAndTheWayBack) {
    Play(lea, ELevelType::Memory, 1, 0);
    ProfileProgression::returnScene = std::string(SceneLabel::Home);
    ProfileProgression& dashboard = OpenDashboard();
    ShowPage(dashboard, 2);
    ASSERT_TRUE(rig.PumpUntilIdle());
    platform.RunFrames(2);
    EXPECT_FALSE(Shown("AdviceLoading"));
    EXPECT_NE(TextOf("Advice"), "");
    Shoot("lea-advice");
    // Back from a page other than the first: the first page; from the first: the page it came from.
    Find("BackButton")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(dashboard.page(), dashboard.m_pages[0].get());
    Find("BackButton")->GetComponent<Button>()->onClick.Invoke();
    platform.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), SceneLabel::Home);
}

TEST_F(DashboardServerTest, AServerThatCannotBeReachedShowsTheErrorThenGoesBack) {
    server.Stop();
    ProfileProgression::returnScene = std::string(SceneLabel::Skate);
    SceneManager::LoadScene(SceneLabel::ProfileProgression);
    platform.Step();
    ASSERT_TRUE(rig.Pump([] { return Shown("AlertBox"); }));
    EXPECT_EQ(TextOf("Caption"), ProfileProgression::CONNECTION_ERROR);
    EXPECT_FALSE(Shown("Footer"));
    Find("Close")->GetComponent<Button>()->onClick.Invoke();
    platform.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), SceneLabel::Skate);
}

} // namespace
} // namespace Quillane::Testing
