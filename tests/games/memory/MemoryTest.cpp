// The memory rules on the headless platform, played with the scripted pointer: rounds, the check of two
// cards, the lock while cards wait or are eaten, the mistakes, the end, and screenshots.

#include "../ActivityFixture.h"
#include "MemoryPlayer.h"

#include "games/framework/WorldButton.h"
#include "games/memory/MemoryCardFront.h"
#include "games/memory/MemoryCaterpillar.h"
#include "games/memory/MemoryScene.h"
#include "platform/anim/AnimResources.h"
#include "platform/anim/Animator.h"
#include "platform/core/LogCapture.h"
#include "platform/render/SpriteRenderer.h"

namespace Quillane {
namespace {

// The first string of each typeface is the one that shows up in a mistake text, accent included:
// the expected texts below say Écolier, not Ecolier.
const MemoryTypeface Print{"Andika", "Andika"};
const MemoryTypeface Hand{"Écolier", "Ecolier"};

class MemoryTest : public ActivityFixture {
protected:
    // The base set-up comes first because the player is built on the platform it provides.
    void SetUp() override {
        ActivityFixture::SetUp();
        AnimResources::RegisterLoaders(); // the cards' animators
        SetUpActivity(ELevelType::Memory, &BuildMemoryScene);
        player = std::make_unique<MemoryPlayer>(*platform);
    }
    // The player is dropped before the base tear-down, since it was built on the fixture's
    // platform.
    void TearDown() override {
        player.reset();
        ActivityFixture::TearDown();
    }
    // Dereferences the result of a search by name that gives null when there is no such object, so
    // a test may call this only once Start has put the scene up.
    MemoryGameManager& Manager() const { return *MemoryPlayer::Manager(); }
    // Two face-down cards with different faces, the first before the second in panel order.
    std::pair<MemoryCard*, MemoryCard*> TwoDifferent() const {
        // Every card is compared with the first face-down one. That card matches itself and is
        // passed over, so faces a, a, b, b give the first and third cards. With no card face down
        // the loop never runs and down[0] is not read; with one face only, the result is two
        // nulls.
        const auto down = MemoryPlayer::FaceDown();
        for (MemoryCard* card : down)
            if (!MemoryPlayer::SameFace(*down[0], *card)) return {down[0], card};
        return {nullptr, nullptr};
    }
    // The opposite search needs the explicit test against down[0], because a card has the same
    // face as itself and would otherwise be returned as its own partner.
    std::pair<MemoryCard*, MemoryCard*> APair() const {
        const auto down = MemoryPlayer::FaceDown();
        for (MemoryCard* card : down)
            if (card != down[0] && MemoryPlayer::SameFace(*down[0], *card)) return {down[0], card};
        return {nullptr, nullptr};
    }
    std::unique_ptr<MemoryPlayer> player;
};

TEST_F(MemoryTest, TheMistakeTextNamesWhatDiffersInPanelOrder) {
    struct Case {
        std::string text1;
        MemoryTypeface typeface1;
        std::string text2;
        MemoryTypeface typeface2;
        std::string expected;
    };
    // Both cards can sit on one bare object, with no scene started, because the text depends on
    // nothing but the two faces.
    GameObject& object = GameObject::Create("Cards");
    MemoryCard& first = object.AddComponent<MemoryCard>();
    MemoryCard& second = object.AddComponent<MemoryCard>();
    // The first case differs in both ways and fixes the format: the text part, a bar, then the
    // font part. "A" and "a" count as different texts, and a part that does not differ is left
    // out, bar included.
    for (const Case& c : std::vector<Case>{
             {"A", Print, "a", Hand, "textError=A!=a|fontError=Andika!=Écolier"},
             {"a", Print, "a", Hand, "fontError=Andika!=Écolier"},
             {"b", Print, "d", Print, "textError=b!=d"},
             {"ou", Hand, "on", Hand, "textError=ou!=on"},
         }) {
        first.SetFace(c.text1, c.typeface1);
        second.SetFace(c.text2, c.typeface2);
        EXPECT_EQ(MemoryGameManager::MistakeText(first, second), c.expected);
    }
}

TEST_F(MemoryTest, TheDefaultStepsPlayFourRoundsOfTwoThenThreePairsWithTheRoundAsTheMistakeStep) {
    Start(6);
    const auto mistakes = player->PlayLevel();
    EXPECT_EQ(player->cardsPerRound, (std::vector<std::size_t>{4, 6, 6, 6}));
    // Stops the test on a different count, so that the loop can index both lists.
    ASSERT_EQ(backend->mistakes.size(), mistakes.size());
    for (std::size_t i = 0; i < mistakes.size(); ++i) {
        // The round number equals the index only because PlayLevel makes exactly one mistake in
        // each round and rounds count from 0.
        EXPECT_EQ(backend->mistakes[i].step, i);
        EXPECT_EQ(backend->mistakes[i].step, mistakes[i].step);
        EXPECT_EQ(backend->mistakes[i].error, mistakes[i].text);
    }
    ASSERT_EQ(backend->reports.size(), 1u);
    EXPECT_FALSE(backend->reports[0].cancelled);
}

TEST_F(MemoryTest, TheThirdCardDoesNotTurnWhileTwoDifferentOnesWait) {
    Start(6);
    ASSERT_TRUE(player->WaitForTaps());
    const auto [first, second] = TwoDifferent();
    ASSERT_TRUE(first && second);
    player->Tap(*first);
    EXPECT_TRUE(Manager().canPress) << "the first card waits for the second";
    player->Tap(*second);
    // Keeps the first card still face down; the round has four cards, so two remain after the taps
    // above.
    MemoryCard* third = nullptr;
    for (MemoryCard* card : MemoryPlayer::FaceDown())
        third = third ? third : card;
    ASSERT_TRUE(third);
    player->Tap(*third);
    EXPECT_FALSE(third->m_isFlipped);
    // About half of the second for which two different cards stay turned.
    platform->RunFrames(30);
    EXPECT_TRUE(first->m_isFlipped && second->m_isFlipped) << "they wait a second";
    ASSERT_TRUE(player->WaitForTaps(2));
    EXPECT_FALSE(first->m_isFlipped || second->m_isFlipped);
    // The same card that was refused now turns, which shows that the lock held it back and not the
    // card itself.
    player->Tap(*third);
    EXPECT_TRUE(third->m_isFlipped);
    player->Tap(*third); // a turned card stays turned
    EXPECT_TRUE(third->m_isFlipped);
}

TEST_F(MemoryTest, AFoundPairIsEatenAndTheCardsTakeTapsOnlyOnceItsCrunchHasEnded) {
    Start(6);
    ASSERT_TRUE(player->WaitForTaps());
    const auto [a, b] = APair();
    ASSERT_TRUE(a && b);
    player->Tap(*a);
    player->Tap(*b);
    EXPECT_FALSE(Manager().canPress);
    EXPECT_FALSE(a->_button->onClick) << "a found card takes no taps";
    // The front's animator is read directly, as its state tells the waiting pair from the one
    // being eaten.
    Animator& animator = *a->_frontAnimator->_animator;
    platform->RunFrames(58); // the pair is shown for a second before it is eaten
    EXPECT_TRUE(animator.IsInState(MemoryCardFront::IdleState));
    // Read before the crunch begins, so the growth is measured from the size the caterpillar had
    // while the pair was merely shown.
    const float scale = MemoryPlayer::Manager()->m_carterpillar->targetScale();
    // These four frames carry the 58 above past the end of the second, so the two state checks
    // close in on the moment the crunch starts.
    platform->RunFrames(4);
    EXPECT_TRUE(animator.IsInState(MemoryCardFront::CrunchState));
    EXPECT_GT(Manager().m_carterpillar->targetScale(), scale) << "the caterpillar grows as it eats";
    EXPECT_FALSE(Manager().canPress);
    ASSERT_TRUE(player->WaitForTaps(3));
    EXPECT_FLOAT_EQ(a->_front->transform().localScale().x, 0) << "eaten up";
}

TEST_F(MemoryTest, ALevelShortOfAnswersPlaysFewerPairsAndStillEnds) {
    // One step gives two rounds, as a level plays one round more than it has steps. The second
    // would have three pairs, but two answers fill only two, hence four cards in both. The answers
    // share their text, so only the typeface tells their cards apart.
    WriteLevel(1, R"({"Steps": [{"AllowedTypes": [0, 1, 2]}],
                      "Answers": [{"Text": "a", "Type": 1}, {"Text": "a", "Type": 2}]})");
    // Created before Start, so that messages logged while the level loads are captured too.
    LogCapture log;
    Start(1);
    player->PlayLevel();
    EXPECT_EQ(player->cardsPerRound, (std::vector<std::size_t>{4, 4}));
    EXPECT_TRUE(log.Contains("plays 2 pairs instead of 3"));
    ASSERT_EQ(backend->reports.size(), 1u);
    EXPECT_FALSE(backend->reports[0].cancelled);
}

TEST_F(MemoryTest, ALevelWithoutAnswersIsLeftAtOnce) {
    WriteLevel(2, R"({"Steps": [], "Answers": []})");
    LogCapture log;
    Start(2);
    platform->RunFrames(3);
    EXPECT_TRUE(log.Contains("cannot be played: it has no answers"));
    EXPECT_FALSE(LevelSession::Instance()->IsRunning());
    EXPECT_TRUE(backend->reports.empty()) << "no time was played";
}

class MemoryScreenshotTest : public MemoryTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(MemoryScreenshotTest, DuringPlay) {
    const auto [width, height] = GetParam();
    UseScreen(width, height);
    // Replaces the player made in SetUp with one built on the platform as it stands after the
    // change of screen.
    player = std::make_unique<MemoryPlayer>(*platform);
    // Seeded before the level starts, so that the cards drawn are the same from run to run and the
    // pictures can be compared.
    Random::Seed(5);
    Start(6);
    ASSERT_TRUE(player->WaitForTaps());
    const auto [first, second] = TwoDifferent();
    ASSERT_TRUE(first && second);
    player->Tap(*first);
    player->Tap(*second);
    // Twelve frames fall well within the second of waiting, so both cards are still turned in the
    // picture.
    platform->RunFrames(12);
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    Shoot("memory_play_" + size);
    for (MemoryCard* card : MemoryPlayer::Shown())
        EXPECT_TRUE(OnScreen(card->_back->bounds())) << size;
    EXPECT_TRUE(OnScreen(Manager().m_carterpillar->GetComponentInChildren<SpriteRenderer>()->bounds()));
    ASSERT_TRUE(player->WaitForTaps());
    // The next round, of three pairs: one pair found, two cards turned.
    while (Manager().currentStepId() == 0) {
        // The pair is looked up again on each pass, since the cards found before are no longer
        // face down. The assertion leaves the test when no pair is left, where the loop would
        // otherwise go on with null cards.
        const auto [c, d] = APair();
        ASSERT_TRUE(c && d) << MemoryPlayer::FaceDown().size();
        player->Tap(*c);
        player->Tap(*d);
        ASSERT_TRUE(player->WaitForTaps());
    }
    const auto [c, d] = APair();
    ASSERT_TRUE(c && d);
    player->Tap(*c);
    player->Tap(*d);
    ASSERT_TRUE(player->WaitForTaps());
    const auto [e, f] = TwoDifferent();
    player->Tap(*e);
    player->Tap(*f);
    platform->RunFrames(12);
    Shoot("memory_round2_" + size);
    for (MemoryCard* card : MemoryPlayer::Shown())
        EXPECT_TRUE(OnScreen(card->_back->bounds())) << size;
}

// One wide screen (16:10) and one narrower (4:3); the size is part of each picture's name, so
// neither run overwrites the other's.
INSTANTIATE_TEST_SUITE_P(Screens, MemoryScreenshotTest,
                         ::testing::Values(std::pair{1280, 800}, std::pair{1024, 768}));

} // namespace
} // namespace Quillane
