/*
 * Drives the learning steps screen on the headless platform with the shipped content. Finished
 * keys in the settings store become gauge fills when the scene opens, and selecting a step builds
 * its cartridges anew. Pressing a cartridge hands its level to LocallyLoadedLevels and names the
 * scene to load; saving the progression writes the key that the next opening reads. These
 * hand-overs go through static state, which the fixture clears before and after each test.
 */
#include "ProgressionFixture.h"

#include "app/Analytics.h"
#include "app/Loading.h"
#include "app/SceneLabel.h"
#include "games/framework/LocallyLoadedLevels.h"
#include "games/introduction/Crow.h"
#include "games/introduction/GamesIntroductionMenus.h"
#include "games/introduction/GamesIntroductionScene.h"
#include "games/introduction/LearningStepsCollection.h"
#include "games/introduction/MiniGameCartridge.h"
#include "games/introduction/MiniGameCartridges.h"
#include "games/introduction/Steps.h"
#include "games/introduction/TopStep.h"
#include "games/introduction/TopSteps.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/io/SettingsStore.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Quillane {
namespace {

namespace fs = std::filesystem;

// "Games Introduction" with the shipped steps, headless.
class GamesIntroductionTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        Resources::SetRoot(QUILLANE_TEST_CONTENT_DIR);
        // Level data cached under another content root would otherwise be served here, so the
        // cache is emptied after the root changes.
        LevelData::ResetCache();
        SceneManager::RegisterScene(std::string(SceneLabel::GamesIntroduction), &BuildGamesIntroductionScene);
        // An empty loading scene lets a cartridge be pressed without starting the mini-game behind
        // it.
        SceneManager::RegisterScene(std::string(SceneLabel::Loading), [](Scene&) {});
        Loading::sceneToLoad.clear();
        LocallyLoadedLevels::ResetData();
        Analytics::Instance().tracked.Subscribe([this](const AnalyticsEvent& e) { events.push_back(e); });
    }
    void TearDown() override {
        LocallyLoadedLevels::ResetData();
        Loading::sceneToLoad.clear();
        ProgressionFixture::TearDown();
    }
    // Loads the scene and runs two frames so that its objects are in place before a test looks
    // them up. Calling it again rebuilds the screen, which is how tests see a change in the stored
    // progression.
    void Open() {
        SceneManager::LoadScene(SceneLabel::GamesIntroduction);
        platform.RunFrames(2);
    }
    // The check is an EXPECT because the fatal ASSERT macros cannot be used in a function that
    // returns a value.
    template <class T> static T& The() {
        T* found = GameObject::FindObjectOfType<T>(true);
        EXPECT_TRUE(found);
        return *found;
    }
    // Empty entries are skipped, so the size of the result is the number of cartridges that exist.
    std::vector<MiniGameCartridge*> Cartridges() {
        std::vector<MiniGameCartridge*> found;
        for (const auto& c : The<MiniGameCartridges>().cartridges())
            if (c) found.push_back(c.get());
        return found;
    }
    // Reads the fill of every step in row order, including the steps whose gauge is hidden because
    // they are not selected.
    std::vector<float> Gauges() {
        std::vector<float> fills;
        for (const auto& step : The<TopSteps>().steps)
            fills.push_back(step->gauge->fillAmount());
        return fills;
    }
    // Saves a picture for people to look at; nothing compares it with a reference. The three
    // frames let the latest change reach the screen first. A failed ASSERT here leaves this
    // helper, not the test that called it.
    void Shoot(const std::string& name) {
        platform.RunFrames(3);
        const fs::path dir = fs::path(QUILLANE_TEST_BINARY_DIR) / "screenshots";
        fs::create_directories(dir);
        ASSERT_TRUE(platform.Screenshot(dir / (name + ".png")));
    }

    // Built from the engine of the base class, which is constructed earlier and destroyed later
    // than this member.
    HeadlessPlatform platform{engine, {1280, 800, QUILLANE_TEST_CONTENT_DIR, 1, false}};
    std::vector<AnalyticsEvent> events;
};

TEST_F(GamesIntroductionTest, TheFirstStepIsSelectedWithItsCartridges) {
    Open();
    TopSteps& row = The<TopSteps>();
    ASSERT_EQ(row.steps.size(), 4u);
    EXPECT_EQ(row.selected(), 0);
    EXPECT_EQ(row.steps[0]->idText->text(), "1");
    EXPECT_EQ(row.steps[3]->idText->text(), "4");
    EXPECT_EQ(row.steps[0]->titleText->text(), "Connaissance des lettres");
    EXPECT_EQ(row.steps[1]->ageRangeText->text(), "4 - 6 ans");
    // Only the selected step shows its gauge.
    EXPECT_TRUE(row.steps[0]->gaugeObject->activeInHierarchy());
    EXPECT_FALSE(row.steps[1]->gaugeObject->activeInHierarchy());
    EXPECT_TRUE(The<GamesIntroductionMenus>().selectionMenu->activeInHierarchy());
    EXPECT_FALSE(The<GamesIntroductionMenus>().methodologyMenu->activeInHierarchy());

    const auto cartridges = Cartridges();
    ASSERT_EQ(cartridges.size(), 4u);
    EXPECT_EQ(cartridges[0]->nameText->text(), "Les lettres");
    // Phonemes on chips, the chips beyond them hidden; the drawing shows its word instead.
    EXPECT_EQ(cartridges[1]->phonemeLabels[3]->text(), "u");
    // The second cartridge has four phonemes: labels 0 to 3 are shown, label 4 is the first one
    // hidden.
    EXPECT_TRUE(cartridges[1]->phonemeLabels[3]->gameObject().activeInHierarchy());
    EXPECT_FALSE(cartridges[1]->phonemeLabels[4]->gameObject().activeInHierarchy());
    EXPECT_FALSE(cartridges[1]->footerText->gameObject().activeInHierarchy());
    EXPECT_EQ(cartridges[3]->footerText->text(), "Dessin libre");
    EXPECT_FALSE(cartridges[3]->phonemeLabels[0]->gameObject().activeInHierarchy());
    Shoot("learning-steps");
}

// Select takes an index from zero, so 2 is the third step, whose first activity is "Dictée 3". A
// frame runs after each selection before the objects are counted: three means the earlier
// cartridges were removed, where leftovers from the first step would make seven.
TEST_F(GamesIntroductionTest, SelectingAStepMakesItsCartridgesAgain) {
    Open();
    ASSERT_EQ(Cartridges().size(), 4u);
    The<TopSteps>().Select(2);
    platform.RunFrames(1);
    const auto third = Cartridges();
    ASSERT_EQ(third.size(), 3u);
    EXPECT_EQ(third[0]->activity().GetActivity()->_assetName, "Dictée 3");
    EXPECT_TRUE(The<TopSteps>().steps[2]->gaugeObject->activeInHierarchy());
    EXPECT_FALSE(The<TopSteps>().steps[0]->gaugeObject->activeInHierarchy());
    EXPECT_EQ(GameObject::FindObjectsOfType<MiniGameCartridge>().size(), 3u); // the old ones are gone
    // The same step again: new cartridges all the same.
    The<TopSteps>().Select(2);
    platform.RunFrames(1);
    const auto again = Cartridges();
    ASSERT_EQ(again.size(), 3u);
    EXPECT_NE(&again[0]->gameObject(), &third[0]->gameObject());
    EXPECT_EQ(GameObject::FindObjectsOfType<MiniGameCartridge>().size(), 3u);
    Shoot("learning-steps-third");
}

// A gauge is finished activities divided by the step's activities. The first step has four, so two
// finished give 0.5 and four give 1; one finished dictation among the fourth step's three gives
// 1/3.
TEST_F(GamesIntroductionTest, GaugesShowTheShareOfFinishedActivities) {
    struct Case {
        std::vector<const char*> finished;
        std::vector<float> gauges;
    } cases[] = {
        {{}, {0, 0, 0, 0}},
        {{"Lettres 1", "Dessin 1"}, {0.5f, 0, 0, 0}},
        {{"Lettres 1", "Mémo 1", "Écriture 1", "Dessin 1", "Dictée 9"}, {1, 0, 0, 1.0f / 3}},
    };
    for (const Case& c : cases) {
        // Clearing the store keeps one case's finished keys out of the next. The keys are then
        // written before Open, since the gauges are read from a newly opened scene.
        SettingsStore::Main().DeleteAll();
        for (const char* name : c.finished)
            SettingsStore::Main().SetInt(std::string(name) + " has been finished", 1);
        Open();
        EXPECT_EQ(Gauges(), c.gauges);
    }
    LearningStepsCollection collection = LearningStepsCollection::Load();
    collection.ResetProgression();
    // The default of -1 tells a key reset to 0 apart from a deleted one: resetting keeps the key
    // and stores zero.
    EXPECT_EQ(SettingsStore::Main().GetInt("Lettres 1 has been finished", -1), 0);
    Open();
    EXPECT_EQ(Gauges(), (std::vector<float>{0, 0, 0, 0}));
}

TEST_F(GamesIntroductionTest, ACartridgePlaysItsLevelAndItsEndMarksItFinished) {
    Open();
    // Invoking the click handler directly stands for a press on the first step's first cartridge,
    // which leads to alphabetic principle level 1.
    Cartridges()[0]->button->onClick.Invoke();
    EXPECT_EQ(Loading::sceneToLoad, "AlphabeticPrinciple");
    ASSERT_TRUE(LocallyLoadedLevels::HasLevel());
    EXPECT_EQ(LocallyLoadedLevels::GetLevelId(), 1);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "activity.start");
    EXPECT_EQ(events.back().parameters.at("miniGame"), "AlphabeticPrincipleMiniGame");
    EXPECT_EQ(events.back().parameters.at("level"), "Alp_0001 (AlphabeticPrincipleData)");
    LocallyLoadedLevels::SaveProgression(); // the mini-game's end
    EXPECT_EQ(events.back().name, "activity.end");
    // Finished on this device for every child: the key names no profile.
    EXPECT_EQ(SettingsStore::Main().GetInt("Lettres 1 has been finished", 0), 1);
    Open();
    // One of the first step's four activities is finished, so reopening the screen shows a
    // quarter.
    EXPECT_FLOAT_EQ(Gauges()[0], 0.25f);
}

// Samples the path and the crow after each frame and keeps the changes: the selected step when it
// differs from the last one, and the crow's trigger when a movement begins. Six selections in a
// row contain five hops, and the fourth, from step 3 back to 0, must use the trigger for the first
// step instead of the next one.
TEST_F(GamesIntroductionTest, TheCrowWalksFromStepToStepRoundTheLoop) {
    Open();
    The<GamesIntroductionMenus>().ShowMethodologyMenu();
    Steps& path = The<Steps>();
    Crow& crow = The<Crow>();
    std::vector<int> selected{path.current()};
    std::vector<std::string> triggers; // at the start of each hop
    bool wasMoving = false;
    // Ten seconds: the fly-in, then one step a second or so.
    for (int frame = 0; frame < 600; ++frame) {
        platform.Step();
        // A hop is recorded on the frame where moving turns true. The empty trigger is left out so
        // that a movement before the first hop, such as the fly-in, is not counted.
        if (crow.moving() && !wasMoving && !crow.lastTrigger().empty())
            triggers.push_back(crow.lastTrigger());
        wasMoving = crow.moving();
        if (path.current() != selected.back()) selected.push_back(path.current());
        // The picture runs three further frames that the loop does not sample. A hop beginning in
        // them is still noticed on the next pass, because wasMoving keeps its earlier value.
        if (frame == 150) Shoot("learning-steps-methodology");
    }
    ASSERT_GE(selected.size(), 6u);
    EXPECT_EQ(std::vector<int>(selected.begin(), selected.begin() + 6), (std::vector<int>{0, 1, 2, 3, 0, 1}));
    ASSERT_GE(triggers.size(), 5u);
    EXPECT_EQ(
        std::vector<std::string>(triggers.begin(), triggers.begin() + 5),
        (std::vector<std::string>{Crow::MOVE_TO_NEXT_STEP, Crow::MOVE_TO_NEXT_STEP, Crow::MOVE_TO_NEXT_STEP,
                                  Crow::MOVE_TO_FIRST_STEP, Crow::MOVE_TO_NEXT_STEP}));
    // The crow and the arrow stand on the selected step.
    EXPECT_TRUE(path.crow->IsChildOf(*path.items[static_cast<std::size_t>(path.current())].crowContainer));
    EXPECT_TRUE(path.arrow->IsChildOf(*path.items[static_cast<std::size_t>(path.current())].arrowContainer));
}

} // namespace
} // namespace Quillane
