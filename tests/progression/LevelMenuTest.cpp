// The "LevelMenu" scene on the headless platform over the built content: the cards of a type's levels,
// coloured by the child's scores, scrolled to the first level not mastered; a card fades into its level.
// Screenshots at both screen shapes go to the build's screenshots/ folder.

#include "FakeLevelProgressBackend.h"
#include "FakeLevelSessionBackend.h"
#include "ProgressionFixture.h"

#include "app/ApplicationServices.h"
#include "app/Loading.h"
#include "platform/core/GameObject.h"
#include "platform/core/PersistentService.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Text.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/render/Capture.h"
#include "progression/LevelData.h"
#include "progression/LevelMenu.h"
#include "progression/LevelMenuItem.h"
#include "progression/LevelMenuOpener.h"
#include "progression/LevelMenuScene.h"
#include "progression/LevelProgressBackend.h"
#include "progression/LevelSequencer.h"
#include "progression/LevelSession.h"

namespace Quillane {
namespace {

// Runs the real menu scene with fake backends. Open builds the menu for a type, the test then lets
// the progress answer arrive through progress->Answer, and frames are run so that the cards and
// the row can follow.
class LevelMenuTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        // Set after the base setup so that the built content is used here, and not files written
        // by a test.
        Resources::SetRoot(QUILLANE_TEST_CONTENT_DIR);
        ProgressionAccount::SetProvider(account);
        LevelSession::SetBackend(sessions);
        SetLevelProgressBackend(progress);
        SceneManager::RegisterScene("LevelMenu", &BuildLevelMenuScene);
        // Empty scenes under the names that a card or the opener may load: the change of scene can
        // be checked without running a level.
        for (const char* name : {"Hangman", "Memory", "Skate", "Loading"})
            SceneManager::RegisterScene(name, [](Scene&) {});
        UseScreen(1280, 800);
        StartApplicationServices(); // the pointer's dispatcher
    }
    void TearDown() override {
        // The platform refers to the fixture's engine, so it goes before the base class tears
        // down.
        platform.reset();
        Loading::sceneToLoad.clear();
        LevelSession::SetBackend(nullptr);
        SetLevelProgressBackend(nullptr);
        // The chosen type is static and outlives the scene. It is put back to letter tracing, the
        // type listed when none was chosen.
        LevelMenu::LevelType = ELevelType::WritingLetters;
        ProgressionFixture::TearDown();
    }
    void UseScreen(int width, int height) {
        // The old platform is destroyed first. Assigning alone would build the new one while the
        // old one still lived on the same engine.
        platform.reset();
        platform = std::make_unique<HeadlessPlatform>(
            engine, HeadlessPlatform::Options{width, height, QUILLANE_TEST_CONTENT_DIR, 1, false});
    }
    LevelMenu& Open(ELevelType type) {
        // The type has to be set before the scene loads, because the menu is built for the type
        // found at that moment.
        LevelMenu::LevelType = type;
        SceneManager::LoadScene("LevelMenu");
        platform->RunFrames(2);
        LevelMenu* menu = GameObject::FindObjectOfType<LevelMenu>();
        // An EXPECT, since gtest's ASSERT macros only work in functions that return void.
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    // Position along the row: 0 is its start and 1 its end.
    float ScrollX(LevelMenu& menu) { return menu.scrollView->normalizedPosition().x; }
    void Shoot(const std::string& name) {
        // Runs one more frame so that the picture shows the latest state.
        platform->Step();
        const auto folder = std::filesystem::path(QUILLANE_TEST_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(Capture::ToPng(platform->renderer(), folder / ("levelmenu_" + name + ".png")));
    }

    std::shared_ptr<FakeAccount> account = std::make_shared<FakeAccount>();
    std::shared_ptr<FakeLevelSessionBackend> sessions = std::make_shared<FakeLevelSessionBackend>();
    std::shared_ptr<FakeLevelProgressBackend> progress = std::make_shared<FakeLevelProgressBackend>();
    std::unique_ptr<HeadlessPlatform> platform;
};

TEST_F(LevelMenuTest, ListsTheTypesLevelsWithTitlesThatNeverWrapBetweenWords) {
    LevelMenu& menu = Open(ELevelType::Hangman);
    ASSERT_EQ(menu.m_levelMenuItems().size(), LevelData::GetLevelIndexes(ELevelType::Hangman).second.size());
    const LevelMenuItem& first = *menu.m_levelMenuItems().front();
    // The spaces of the title are replaced by no-break spaces (U+00A0), which keeps the text from
    // being split after a comma.
    EXPECT_EQ(first.title->text(), "l,\u00A0r,\u00A0m");
    // Before any score: the colours of 0, no legend, at the start.
    const LevelMenuSettings settings = LevelMenuSettings::Load();
    EXPECT_EQ(first.progressBar->color(), settings.BarColor(0));
    EXPECT_FALSE(menu.legend->activeSelf());
    EXPECT_FLOAT_EQ(ScrollX(menu), 0);
    // The row stands at its start, so only the button leading forwards is offered.
    EXPECT_FALSE(menu.previousButton->activeSelf());
    EXPECT_TRUE(menu.nextButton->activeSelf());
}

TEST_F(LevelMenuTest, TheScoresColourTheCardsAndTheRowGoesToTheFirstLevelNotMastered) {
    LevelMenu& menu = Open(ELevelType::Hangman);
    const LevelMenuSettings settings = LevelMenuSettings::Load();
    // The scores surround the edge between the two lower colours: 0.21 is just above it, and 0.2
    // still counts as not mastered.
    progress->Answer(
        FakeLevelProgressBackend::Results(ELevelType::Hangman, {{1, 0.9f}, {2, 0.21f}, {3, 0.2f}}));
    platform->RunFrames(2);
    const auto& cards = menu.m_levelMenuItems();
    EXPECT_TRUE(menu.legend->activeSelf());
    EXPECT_EQ(cards[0]->progressBar->color(), settings.BarColor(0.9f));
    EXPECT_EQ(cards[1]->progressBar->color(), settings.BarColor(0.21f)); // mastered for the hub, yellow here
    // Guards the two checks above: they would also pass if the settings gave both scores the same
    // colour.
    EXPECT_NE(cards[1]->progressBar->color(), cards[0]->progressBar->color());
    // A score of 0.2 is drawn like no score at all.
    EXPECT_EQ(cards[2]->progressBar->color(), settings.BarColor(0));
    // Titles follow bands as well: 0.21 gets the same colour as 0.5.
    EXPECT_EQ(cards[1]->title->color(), settings.TitleColor(0.5f));
    // The third card of the shipped levels' row, the first not mastered.
    const auto cardCount = static_cast<float>(cards.size());
    // The third card has two steps before it out of cardCount - 1 in the row. With 11 cards, for
    // example, that is 2 / 10 = 0.2.
    EXPECT_NEAR(ScrollX(menu), 2.0f / (cardCount - 1), 1e-3f);
    EXPECT_TRUE(menu.previousButton->activeSelf());
    Shoot("scores_1280x800");
}

TEST_F(LevelMenuTest, AFailedProgressKeepsNeutralColoursAndPaintAsksNothing) {
    LevelMenu& menu = Open(ELevelType::Hangman);
    // An empty answer stands for a failed request. The menu must stay as it was before any score:
    // no legend, and the row at its start.
    progress->Answer(std::nullopt);
    platform->Step();
    EXPECT_FALSE(menu.legend->activeSelf());
    EXPECT_FLOAT_EQ(ScrollX(menu), 0);
    // Taken once the Hangman menu has made its request, so that only a request from the Paint menu
    // could change the count.
    const int asked = progress->requests;
    Open(ELevelType::Paint);
    EXPECT_EQ(progress->requests, asked);
}

TEST_F(LevelMenuTest, CardsGrowTowardsTheMiddleOfTheRow) {
    LevelMenu& menu = Open(ELevelType::Hangman);
    const LevelMenuItem& card = *menu.m_levelMenuItems().front();
    EXPECT_FLOAT_EQ(card.ScaleAt(0.5f), 1.3f);
    EXPECT_FLOAT_EQ(card.ScaleAt(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(card.ScaleAt(1.0f), 1.0f);
    // 0.75 lies halfway between the middle and the edge, so the card gets half of the growth: 1 +
    // 0.3 / 2 = 1.15.
    EXPECT_FLOAT_EQ(card.ScaleAt(0.75f), 1.15f);
    platform->Step();
    EXPECT_NEAR(card.transform().localScale().x, 1.3f, 1e-3f); // the first card starts in the middle
    EXPECT_LT(menu.m_levelMenuItems()[1]->transform().localScale().x, 1.3f);
}

TEST_F(LevelMenuTest, AChosenCardFadesIntoItsLevel) {
    LevelMenu& menu = Open(ELevelType::Hangman);
    auto& card = *menu.m_levelMenuItems()[1];
    // The tap goes to the card's place on the screen, so the whole path from pointer to card is
    // tested and not just the handler.
    const Vector2 centre = static_cast<RectTransform&>(card.transform()).worldRect().center();
    platform->Tap(centre);
    platform->RunFrames(5);
    EXPECT_FALSE(LevelSession::Instance()->IsRunning()); // fading
    // Enough frames for the fade to finish. The session starts after it, which is why it was not
    // yet running five frames after the tap.
    platform->RunFrames(40);
    EXPECT_TRUE(LevelSession::Instance()->IsRunning());
    EXPECT_EQ(LevelSession::Instance()->GetLevelType(), ELevelType::Hangman);
    EXPECT_EQ(LevelSession::Instance()->LevelId(), 2);
}

TEST_F(LevelMenuTest, WithoutAChosenTypeTheMenuListsLetterTracing) {
    // Loads the scene directly rather than through Open, with the type a fresh start would have.
    LevelMenu::LevelType = ELevelType::WritingLetters;
    SceneManager::LoadScene("LevelMenu");
    platform->RunFrames(2);
    LevelMenu* menu = GameObject::FindObjectOfType<LevelMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->m_levelMenuItems().empty());
    EXPECT_EQ(menu->m_levelMenuItems().front()->data->AssetName().substr(0, 3), "Wri");
}

TEST_F(LevelMenuTest, TheOpenerListsTheLastTypePlayedAndStaysHiddenInASequence) {
    // A level that was started and then cancelled is enough to be remembered as the last type
    // played.
    LevelSession::Instance()->StartSession(ELevelType::Memory, 2);
    platform->Step();
    LevelSession::Instance()->EndSession(true, -1);
    GameObject& object = GameObject::Create("Opener");
    LevelMenuOpener& opener = object.AddComponent<LevelMenuOpener>();
    platform->Step();
    EXPECT_TRUE(object.activeSelf());
    opener.Open();
    EXPECT_EQ(LevelMenu::LevelType, ELevelType::Memory);
    // The opener does not load the menu itself: it leaves the scene's name for the loading screen.
    EXPECT_EQ(Loading::sceneToLoad, "LevelMenu");

    LevelSequencer::Instance()->StartSequence(180);
    // A new object is used because the opener decides whether to hide once its object runs; the
    // first one has already been shown.
    GameObject& inSequence = GameObject::Create("Opener in a sequence");
    inSequence.AddComponent<LevelMenuOpener>();
    platform->Step();
    EXPECT_FALSE(inSequence.activeSelf());
    // The sequencer is reached through a shared instance, so the sequence is ended here and not
    // left running.
    LevelSequencer::Instance()->EndSequence(true);
}

TEST_F(LevelMenuTest, Screenshot4by3) {
    // The screen is changed before the menu opens, so the scene is laid out for 4:3 from the
    // start.
    UseScreen(1024, 768);
    Open(ELevelType::Hangman);
    progress->Answer(
        FakeLevelProgressBackend::Results(ELevelType::Hangman, {{1, 0.9f}, {2, 0.5f}, {3, 0.1f}}));
    // The picture is not compared with a reference. The test fails if the menu cannot be opened or
    // the PNG cannot be written.
    platform->RunFrames(30);
    Shoot("scores_1024x768");
}

} // namespace
} // namespace Quillane
