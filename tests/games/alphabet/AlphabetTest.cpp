// The alphabetic principle rules on the headless platform, played with the scripted pointer: nine rounds,
// capitals first, the deal of graphemes and looks, the repeated sound, the bee, the end, screenshots.

#include "../ActivityFixture.h"
#include "AlphabetPlayer.h"

#include "games/alphabet/AlphabeticPrincipleAudio.h"
#include "games/alphabet/AlphabeticPrincipleBee.h"
#include "games/alphabet/AlphabeticPrincipleScene.h"
#include "platform/anim/AnimResources.h"
#include "platform/core/LogCapture.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

#include <set>

namespace Quillane {
namespace {

// Each test starts its own level through Start(); SetUp only prepares the activity and the player.
class AlphabetTest : public ActivityFixture {
protected:
    // The base set-up comes first because the player is built on the fixture's platform.
    void SetUp() override {
        ActivityFixture::SetUp();
        AnimResources::RegisterLoaders(); // the flowers' animator
        SetUpActivity(ELevelType::AlphabeticPrinciple, &BuildAlphabeticPrincipleScene);
        player = std::make_unique<AlphabetPlayer>(*platform);
    }
    void TearDown() override {
        // The player was built on the fixture's platform, so it goes before the fixture's own
        // teardown.
        player.reset();
        ActivityFixture::TearDown();
    }
    // Dereferences the lookup without a check, so call it only once the scene holds its manager.
    AlphabeticPrincipleGameManager& Manager() const { return *AlphabetPlayer::Manager(); }
    std::unique_ptr<AlphabetPlayer> player;
};

TEST_F(AlphabetTest, NineRoundsCapitalsFirstEachWithItsMistakeAndNeverTheSameFlowerOrStepTwiceInARow) {
    Start(3);
    const auto mistakes = player->PlayLevel();
    ASSERT_EQ(mistakes.size(), 9u);
    ASSERT_EQ(backend->mistakes.size(), 9u);
    // PlayLevel makes exactly one mistake per round, so the index of a mistake is also the round
    // it must be reported with.
    for (std::size_t i = 0; i < mistakes.size(); ++i) {
        EXPECT_EQ(backend->mistakes[i].step, i);
        EXPECT_EQ(backend->mistakes[i].error, mistakes[i]);
    }
    const auto& rounds = player->rounds;
    ASSERT_EQ(rounds.size(), 9u);
    for (std::size_t r = 0; r < rounds.size(); ++r) {
        EXPECT_EQ(rounds[r].shown.size(), 3u);
        // Rounds 0 to 4 show capitals and rounds 5 to 8 lower case. Each text is compared with its
        // own converted form, so the graphemes themselves need not be known here.
        for (const std::string& shown : rounds[r].shown)
            EXPECT_EQ(shown, r < 5 ? ToCapitals(shown) : ToLowerCase(shown)) << "round " << r;
        // Round 0 has no round before it. From there on only neighbours are compared: a place or
        // grapheme may come back after a gap, but not twice running.
        if (r == 0) continue;
        EXPECT_NE(rounds[r].place, rounds[r - 1].place) << "round " << r;
        EXPECT_NE(rounds[r].grapheme, rounds[r - 1].grapheme) << "round " << r;
    }
    // One report for the whole level, and not a cancelled one: the end is reached by playing.
    ASSERT_EQ(backend->reports.size(), 1u);
    EXPECT_FALSE(backend->reports[0].cancelled);
    EXPECT_FALSE(Manager()._flowersContainer->gameObject().activeSelf()) << "the flowers leave at the end";
}

TEST_F(AlphabetTest, ASingleStepComesEveryRoundAndAShortPoolDealsFewerFlowersWithoutStalling) {
    // The pool loses the right answer "a" and the second "o", which leaves one decoy. Each round
    // can then show only two flowers instead of three.
    WriteLevel(1, R"({"Steps": [{"DisplayName": "a", "WordsLists": [{"Words": ["o", "a", "o"]}]}]})");
    // Created before Start so that it also catches messages logged while the first round is dealt.
    LogCapture log;
    Start(1);
    player->PlayLevel();
    ASSERT_EQ(player->rounds.size(), 9u);
    for (std::size_t r = 0; r < player->rounds.size(); ++r) {
        // With a single step the grapheme has to repeat, so the rule against repeats must give way
        // here. The place still has to change from round to round.
        EXPECT_EQ(player->rounds[r].grapheme, "a");
        EXPECT_EQ(player->rounds[r].shown.size(), 2u) << "one decoy in the pool";
        if (r > 0) EXPECT_NE(player->rounds[r].place, player->rounds[r - 1].place);
    }
    EXPECT_TRUE(log.Contains("has 1 decoys for 3 flowers"));
}

TEST_F(AlphabetTest, TheFlowersChangeTheirLooksEachRoundAndToleratesTooFewLooks) {
    Start(3);
    ASSERT_TRUE(player->WaitForRound(0));
    AlphabeticPrincipleFlowers& flowers = AlphabetPlayer::Flowers();
    // Reskin is called directly, without playing rounds. Twenty passes give a clash that shows
    // only on some deals more chances to appear.
    for (int round = 0; round < 20; ++round) {
        // Two rules are checked on each pass: no flower keeps the look it had in `before`, and no
        // two flowers share a look, which would make the set smaller than the number of flowers.
        std::vector<int> before;
        for (std::size_t i = 0; i < flowers.size(); ++i)
            before.push_back(flowers.flower(i).currentLook());
        flowers.Reskin();
        std::set<int> looks;
        for (std::size_t i = 0; i < flowers.size(); ++i) {
            looks.insert(flowers.flower(i).currentLook());
            EXPECT_NE(flowers.flower(i).currentLook(), before[i]) << "flower " << i;
        }
        EXPECT_EQ(looks.size(), flowers.size()) << "three flowers, three looks";
    }
    LogCapture log;
    // Two looks for three flowers means one must be worn twice, so a search for a free look could
    // run for ever. The test asks that Reskin returns and logs the clash.
    for (std::size_t i = 0; i < flowers.size(); ++i)
        flowers.flower(i)._instances.resize(2);
    flowers.Reskin(); // fewer looks than the rule needs: it still ends
    EXPECT_TRUE(log.Contains("a look is worn twice"));
}

TEST_F(AlphabetTest, TheSoundComesBackFiveSecondsAfterAWrongTapThenEveryTenUntilTheRightOne) {
    Start(3);
    ASSERT_TRUE(player->WaitForRound(0));
    AlphabeticPrincipleAudio& audio = *Manager()._audio;
    // Counts are taken relative to this one, since the sound may already have played as the round
    // opened.
    const int start = audio.timesPlayed();
    // At 60 frames a second the tap falls about 3 s in and the next check about 4.5 s after it. A
    // repeat still timed from the start would have sounded at 5 s and raised the count.
    platform->RunFrames(180); // 3 s
    player->Tap(*AlphabetPlayer::Wrong());
    platform->RunFrames(4 * 60 + 30); // 7.5 s after the start: the repeat of 5 s has moved on
    EXPECT_EQ(audio.timesPlayed(), start);
    platform->RunFrames(60); // 5 s after the tap and a little
    EXPECT_EQ(audio.timesPlayed(), start + 1);
    // Ten more seconds lead to about 15.5 s after the tap: one repeat at 5 s, the next at 15 s.
    platform->RunFrames(600);
    EXPECT_EQ(audio.timesPlayed(), start + 2) << "then every ten seconds";
    player->Tap(AlphabetPlayer::Flowers().flower(static_cast<std::size_t>(AlphabetPlayer::RightPlace())));
    EXPECT_FALSE(audio.repeating());
}

TEST_F(AlphabetTest, TheBeeSwingsAboutItsPlaceFliesToTheRightFlowerAndLeavesAThickerTrail) {
    Start(3);
    ASSERT_TRUE(player->WaitForRound(0));
    AlphabeticPrincipleBee& bee = *Manager()._bee;
    const float home = bee.transform().position().x;
    float left = home, right = home;
    // Sixteen seconds of frames, to let the bee reach both ends of its swing. Each end should lie
    // half of m_patrolZone from home, within 0.2.
    for (int frame = 0; frame < 60 * 16; ++frame) {
        platform->Step();
        left = std::min(left, bee.transform().position().x);
        right = std::max(right, bee.transform().position().x);
    }
    EXPECT_NEAR(right - home, bee.m_patrolZone / 2, 0.2f);
    EXPECT_NEAR(home - left, bee.m_patrolZone / 2, 0.2f);

    int reached = 0;
    // The callback captures a local by reference, so the bee must not raise the event after this
    // test body returns.
    bee.FlowerReached.Subscribe([&] { ++reached; });
    AlphabeticPrincipleFlower& flower =
        AlphabetPlayer::Flowers().flower(static_cast<std::size_t>(AlphabetPlayer::RightPlace()));
    player->Tap(flower);
    EXPECT_TRUE(bee.flyingToFlower());
    player->Tap(flower); // the round is won: a second tap sends nothing more
    ASSERT_TRUE(player->StepUntil([&] { return reached > 0; }, 5));
    EXPECT_TRUE(bee.m_particleSystem->isEmitting());
    ASSERT_TRUE(player->WaitForRound(1));
    // Checked only once round 1 is open, so that an extra arrival caused by the second tap would
    // have had time to show.
    EXPECT_EQ(reached, 1);
    player->Tap(AlphabetPlayer::Flowers().flower(static_cast<std::size_t>(AlphabetPlayer::RightPlace())));
    ASSERT_TRUE(player->StepUntil([&] { return reached > 1; }, 5));
    // The multiplier is read after the second flower is reached, when the trail must be above a
    // rate of 1.
    EXPECT_GT(bee.m_particleSystem->rateOverTimeMultiplier, 1.0f);
}

// The parameter is a screen size, width then height.
class AlphabetScreenshotTest : public AlphabetTest,
                               public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(AlphabetScreenshotTest, DuringPlay) {
    const auto [width, height] = GetParam();
    UseScreen(width, height);
    // SetUp built its player before the screen was chosen; this one is built on the platform as it
    // stands after UseScreen.
    player = std::make_unique<AlphabetPlayer>(*platform);
    // Seeded before Start, so the deal and therefore the pictures repeat from run to run.
    Random::Seed(9);
    Start(8);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    ASSERT_TRUE(player->WaitForRound(0));
    platform->RunFrames(20);
    // A flower holds several looks and wears one, so only the active skin has to fit on the
    // screen.
    for (AlphabeticPrincipleFlower* flower : AlphabetPlayer::Shown())
        for (const auto& look : flower->_instances)
            if (look._skin->gameObject().activeSelf()) EXPECT_TRUE(OnScreen(look._skin->bounds())) << size;
    // Winning round 0 sends the bee off, and 20 frames later the picture is taken.
    player->Tap(AlphabetPlayer::Flowers().flower(static_cast<std::size_t>(AlphabetPlayer::RightPlace())));
    platform->RunFrames(20);
    Shoot("alphabet_bee_" + size);
    // Rounds 1 to 4 are won to get past the capitals. Round 5, the first in lower case, is only
    // waited for, so its flowers are still there for the picture.
    for (std::uint32_t round = 1; round <= 5; ++round) {
        ASSERT_TRUE(player->WaitForRound(round));
        if (round == 5) break;
        player->Tap(AlphabetPlayer::Flowers().flower(static_cast<std::size_t>(AlphabetPlayer::RightPlace())));
    }
    platform->RunFrames(30);
    Shoot("alphabet_lower_case_" + size);
}

// Each size runs the whole test and goes into the picture names, so the two runs do not overwrite
// each other.
INSTANTIATE_TEST_SUITE_P(Screens, AlphabetScreenshotTest,
                         ::testing::Values(std::pair{1280, 800}, std::pair{1024, 768}));

} // namespace
} // namespace Quillane
