// The decoding rules on the headless platform, played with the scripted pointer: the deal of words and
// colours, the eaten fish, the wrong ones, the hint, the replay through Fenouil, the end, screenshots.

#include "../ActivityFixture.h"
#include "DecodingPlayer.h"

#include "avatar/PlayerAvatar.h"
#include "games/decoding/DecodageFish.h"
#include "games/decoding/DecodageScene.h"
#include "games/framework/SquashBump.h"
#include "platform/anim/AnimResources.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/LogCapture.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

#include <set>

namespace Quillane {
namespace {

// Prepares the decoding activity and a player; each test chooses its level with Start().
class DecodingTest : public ActivityFixture {
protected:
    // The platform comes from the base set-up, so the player can be built only after it.
    void SetUp() override {
        ActivityFixture::SetUp();
        AnimResources::RegisterLoaders(); // the fishes' animators
        SetUpActivity(ELevelType::Decodage, &BuildDecodageScene);
        player = std::make_unique<DecodingPlayer>(*platform);
    }
    void TearDown() override {
        // Released before the fixture's own teardown, since it was built on the fixture's
        // platform.
        player.reset();
        ActivityFixture::TearDown();
    }
    DecodageGameManager& Manager() const { return *DecodingPlayer::Manager(); }
    // False if the step does not come in time. It dereferences the manager on each try, so the
    // scene must exist before the call.
    bool WaitForStep(std::uint32_t step) {
        return player->StepUntil([&] { return Manager().currentStepId() == step && Manager()._canPress; });
    }
    std::unique_ptr<DecodingPlayer> player;
};

TEST_F(DecodingTest, AWholeLevelWithOneWrongFishPerStepReportsEachWithItsStep) {
    Start(6);
    const auto mistakes = player->PlayLevel();
    // Compared with the player's own count, so the test does not depend on how many steps level 6
    // has.
    ASSERT_EQ(backend->mistakes.size(), mistakes.size());
    for (std::size_t i = 0; i < mistakes.size(); ++i) {
        // One wrong fish per step makes the index of the mistake equal to its step.
        EXPECT_EQ(backend->mistakes[i].step, i);
        EXPECT_EQ(backend->mistakes[i].error, mistakes[i]);
    }
    ASSERT_EQ(backend->reports.size(), 1u);
    EXPECT_FALSE(backend->reports[0].cancelled);
}

TEST_F(DecodingTest, EachStepDealsItsWordsToRandomFishOfDifferentColoursAndHidesTheRest) {
    // The first three steps vary the number of words: 3, 2, then 4. The other five repeat one
    // step, to give the right word more deals in which to change fish.
    WriteLevel(1, R"({"Steps": [
        {"Answers": ["la", "lo", "al"]}, {"Answers": ["ri", "ru"]}, {"Answers": ["mo", "ma", "om", "mu"]},
        {"Answers": ["la", "lo", "al"]}, {"Answers": ["la", "lo", "al"]}, {"Answers": ["la", "lo", "al"]},
        {"Answers": ["la", "lo", "al"]}, {"Answers": ["la", "lo", "al"]}]})");
    Start(1);
    std::set<std::size_t> rightPlaces;
    for (std::uint32_t step = 0; step < Manager().data()->Steps.size(); ++step) {
        ASSERT_TRUE(WaitForStep(step));
        const auto& answers = Manager().data()->Steps[step].Answers;
        const auto shown = DecodingPlayer::Shown();
        ASSERT_EQ(shown.size(), answers.size()) << step;
        // Sets drop duplicates: three fish in two colours would give a size of 2 and fail against
        // 3.
        std::set<std::size_t> colours;
        std::set<std::string> words;
        for (DecodageAnswer* fish : shown) {
            colours.insert(fish->colour());
            words.insert(fish->word());
        }
        EXPECT_EQ(colours.size(), shown.size()) << "two fish of one colour at step " << step;
        // Compared as sets because the deal shuffles the words; only their presence matters, not
        // which fish has which.
        EXPECT_EQ(words, std::set<std::string>(answers.begin(), answers.end()));
        DecodageAnswer* right = DecodingPlayer::Right();
        ASSERT_TRUE(right);
        EXPECT_EQ(right->word(), answers.front());
        // Found by address, which gives the place among all the fish, hidden ones included. An
        // index into `shown` would shift with the number of words.
        for (std::size_t i = 0; i < Manager()._fishes->size(); ++i)
            if (&Manager()._fishes->fish(i) == right) rightPlaces.insert(i);
        // Only the right fish is tapped, which is enough to move on to the next step.
        player->Tap(*right);
    }
    EXPECT_GT(rightPlaces.size(), 1u) << "the right word moves from fish to fish";
}

TEST_F(DecodingTest, EveryWrongTapIsReportedAndBumpsTheRightFishWhileTapsDuringTheMealAreIgnored) {
    Start(6);
    ASSERT_TRUE(WaitForStep(0));
    // These pointers are kept into the next step, where the same fish is looked at again, so the
    // fish must be reused and not rebuilt.
    DecodageAnswer* wrong = DecodingPlayer::Wrong();
    DecodageAnswer* right = DecodingPlayer::Right();
    // The same wrong fish three times: each tap counts as a new mistake, and the right fish is
    // still bumping after each.
    for (int i = 0; i < 3; ++i) {
        player->Tap(*wrong);
        EXPECT_TRUE(right->_squashBump->looping()) << i;
    }
    ASSERT_EQ(backend->mistakes.size(), 3u);
    // The step stays 0 in all three, as a mistake does not move the level on.
    for (const auto& mistake : backend->mistakes) {
        EXPECT_EQ(mistake.step, 0u);
        EXPECT_EQ(mistake.error, wrong->word() + "!=" + right->word());
    }
    player->Tap(*right);
    // The count stays at three, which shows that this tap is dropped and not kept for later.
    player->Tap(*wrong); // while the right fish is eaten
    EXPECT_EQ(backend->mistakes.size(), 3u);
    platform->RunFrames(30);
    EXPECT_TRUE(right->_bone->gameObject().activeSelf()) << "its skeleton shows through";
    ASSERT_TRUE(WaitForStep(1));
    // It was at half opacity after its taps, so a full 1 shows that the new step restored it.
    EXPECT_FLOAT_EQ(wrong->opacity(), 1.0f) << "every fish is whole again at the next step";
}

TEST_F(DecodingTest, TappingFenouilSaysTheStepsRecordingAgain) {
    Start(6);
    ASSERT_TRUE(WaitForStep(0));
    AudioSource& source = *Manager()._instructionSound;
    ASSERT_TRUE(source.clip());
    EXPECT_EQ(source.clip()->name(), "mon");
    // Emptied so that a clip found after the tap can only have been set again since, and is not
    // the one left from the start of the step.
    source.SetClip(nullptr);
    // The platform's Tap takes screen coordinates, so the avatar's place in the world is projected
    // through the main camera first.
    const Vector3 fenouil =
        Camera::main()->WorldToScreenPoint(PlayerAvatar::Current()->transform().position());
    platform->Tap({fenouil.x, fenouil.y});
    ASSERT_TRUE(source.clip());
    EXPECT_EQ(source.clip()->name(), "mon");
}

TEST_F(DecodingTest, MoreAnswersThanFishKeepTheFirstOnesAndAStepWithoutAnswersIsLeft) {
    // Six answers for four fish: "a" to "d" are kept. The right word is the first, so dropping
    // from the end cannot lose it.
    WriteLevel(1, R"({"Steps": [{"Answers": ["a", "b", "c", "d", "e", "f"]}]})");
    WriteLevel(2, R"({"Steps": [{"Answers": ["a", "b"]}, {"Answers": []}]})");
    // Stays open over both levels, so the two messages are looked for in the same log.
    LogCapture log;
    Start(1);
    ASSERT_TRUE(WaitForStep(0));
    EXPECT_EQ(DecodingPlayer::Shown().size(), Manager()._fishes->size());
    EXPECT_EQ(DecodingPlayer::Right()->word(), "a");
    EXPECT_TRUE(log.Contains("6 answers for 4 fish"));
    player->Tap(*DecodingPlayer::Right());
    // The level has one step, so eating its right fish must be enough to end it.
    ASSERT_TRUE(player->StepUntil([&] { return Manager().ended(); }, 3));

    // The first step of this level is playable and only the second is empty, yet the level as a
    // whole is refused and the session stops within three frames.
    Start(2);
    platform->RunFrames(3);
    EXPECT_TRUE(log.Contains("cannot be played: a step has no answers"));
    EXPECT_FALSE(LevelSession::Instance()->IsRunning());
}

class DecodingScreenshotTest : public DecodingTest,
                               public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(DecodingScreenshotTest, DuringPlay) {
    const auto [width, height] = GetParam();
    UseScreen(width, height);
    // Replaces the player from SetUp, which was built before UseScreen was called.
    player = std::make_unique<DecodingPlayer>(*platform);
    // Has to precede Start, so that words and colours are dealt alike on each run.
    Random::Seed(3);
    Start(9);
    ASSERT_TRUE(WaitForStep(0));
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    // Leaves one fish half faded and the right one bumping for the first picture.
    player->Tap(*DecodingPlayer::Wrong());
    platform->RunFrames(6);
    Shoot("decoding_wrong_" + size);
    // The faded fish is still active, so it is measured along with the others.
    for (DecodageAnswer* fish : DecodingPlayer::Shown())
        EXPECT_TRUE(OnScreen(fish->_fish->picture->bounds())) << size;
    player->Tap(*DecodingPlayer::Right());
    // Half a second into the meal, when the skeleton already shows.
    platform->RunFrames(30);
    Shoot("decoding_eaten_" + size);
    ASSERT_TRUE(WaitForStep(1));
    // A few frames into the new step, so the picture has the next deal and not the last fish
    // eaten.
    platform->RunFrames(12);
    Shoot("decoding_next_" + size);
}

// Two screen proportions, 16:10 and 4:3, each with its own set of pictures.
INSTANTIATE_TEST_SUITE_P(Screens, DecodingScreenshotTest,
                         ::testing::Values(std::pair{1280, 800}, std::pair{1024, 768}));

} // namespace
} // namespace Quillane
