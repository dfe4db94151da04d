// The reward overlay: its display states, the full-screen sequence (fruit, stars, gift), the docking
// over the hub, the cheering avatar, and the scene-loaded rule.

#include "RewardViewFixture.h"

#include "platform/gui/Image.h"
#include "rewards/RewardFruitView.h"
#include "rewards/RewardGiftView.h"
#include "rewards/RewardStarView.h"
#include "rewards/RewardsBackgroundFader.h"
#include "rewards/RewardsFruits.h"
#include "rewards/RewardsItemsContainer.h"
#include "rewards/RewardsManagerRewardsTransition.h"
#include "rewards/RewardsStars.h"
#include "ui/PositionAndScaleTween.h"

namespace Quillane {
namespace {

using State = ERewardDisplayState;

// The helpers reach through the overlay's items container to its rows, so tests can read star and
// fruit state directly instead of judging it from pictures.
class RewardViewTest : public RewardViewFixture {
protected:
    RewardsStars& Stars(RewardViewManager& overlay) { return *overlay.itemsContainer->stars; }
    RewardsFruits& Fruits(RewardViewManager& overlay) { return *overlay.itemsContainer->fruits; }
    bool IsLit(RewardViewManager& overlay, std::size_t star) { return Stars(overlay).stars.at(star)->isOn; }
    std::vector<bool> Lit(RewardViewManager& overlay) {
        std::vector<bool> lit;
        for (const auto& star : Stars(overlay).stars)
            lit.push_back(star->isOn);
        return lit;
    }
    // Starts the sequence on the transition object itself. The state and the counters change
    // within this call, so tests may check them before running a frame.
    static void Win(RewardViewManager& overlay, std::map<ECollectableType, std::uint32_t> collectables,
                    std::map<EConsumableType, std::uint32_t> consumables, std::vector<SkinTuple> pieces,
                    bool forced = false) {
        overlay.rewardsTransition->StartRewardsTransition(collectables, consumables, pieces, forced);
    }
};

TEST_F(RewardViewTest, StartsHiddenAndTheHubShowsTheStarsDockedRoundTheRow) {
    // Set before the overlay exists; the row shows it once the hub has loaded.
    child->Inventory().UpdateCollectable(ECollectableType::Star, 7);
    RewardViewManager& overlay = OverActivity();
    EXPECT_EQ(overlay.currentState(), State::Hidden);
    EXPECT_FALSE(Shown("Items"));
    SceneManager::LoadScene(SceneLabel::Skate);
    Run(0.05);
    EXPECT_EQ(overlay.currentState(), State::DockedStars);
    EXPECT_TRUE(Shown("Stars"));
    // Two full rows take 6 of the 7 stars and 7 % 3 leaves one lit.
    EXPECT_EQ(Lit(overlay), (std::vector<bool>{true, false, false})); // 7 stars round a row of 3
    // Any other scene hides it at once.
    SceneManager::LoadScene("Activity");
    Run(0.02);
    EXPECT_EQ(overlay.currentState(), State::Hidden);
    EXPECT_FALSE(Shown("Items"));
}

TEST_F(RewardViewTest, NineFruitsFillTheSixSlotsCentredAFifthOfASecondApartEachHigher) {
    RewardViewManager& overlay = OverActivity();
    // 5 apples and 4 cherries make 9 fruits, but there are 6 slots, so the count stops at 6.
    Win(overlay, {}, {{EConsumableType::Apple, 5}, {EConsumableType::Cherry, 4}}, {});
    EXPECT_EQ(overlay.currentState(), State::FullScreenItems);
    RewardsFruits& fruits = Fruits(overlay);
    EXPECT_EQ(fruits.Count(), 6);
    // 0.5 s, the stars, 1 s, then a fruit every 0.2 s.
    std::vector<double> shownAt(6, -1);
    std::vector<float> pitches;
    double t = 0;
    // Ends when the last slot shows or after 4 s. The -1 marks a slot not yet seen; if one never
    // shows, the checks on the gaps fail.
    while (t < 4 && shownAt.back() < 0) {
        platform->Step();
        t += 1.0 / 60;
        for (std::size_t i = 0; i < 6; ++i)
            if (shownAt[i] < 0 && fruits.fruits[i]->gameObject().activeSelf()) {
                shownAt[i] = t;
                // The pitch is shared by all the fruits, so it has to be read in the very frame a
                // fruit appears, before the next one raises it. Expected: 1.0, 1.1 and so on up to
                // 1.5.
                pitches.push_back(RewardFruitView::pitch());
            }
    }
    // The tolerance of 0.02 s is just over one frame of 1/60 s, the finest step this loop can see.
    for (std::size_t i = 1; i < 6; ++i)
        EXPECT_NEAR(shownAt[i] - shownAt[i - 1], 0.2, 0.02) << i;
    // The first fruit is due at 1.7 s and the sixth at 2.7 s, well inside the 4 s limit.
    EXPECT_NEAR(shownAt[0], 0.5 + 1 + 0.2, 0.05);
    for (std::size_t i = 0; i < pitches.size(); ++i)
        EXPECT_NEAR(pitches[i], 1.0f + 0.1f * static_cast<float>(i), 1e-4f);
    // Places at equal distances left and right of the middle cancel out, so a centred row sums to
    // zero.
    float sum = 0;
    for (const auto& fruit : fruits.fruits)
        sum += fruit->transform().localPosition().x;
    EXPECT_NEAR(sum, 0, 1e-3); // centred
    EXPECT_NEAR(fruits.fruits[1]->transform().localPosition().x -
                    fruits.fruits[0]->transform().localPosition().x,
                fruits.fruitsSpacing, 1e-3);
}

TEST_F(RewardViewTest, WhatWasWonIsShownThenTheHubLoadsAndTheItemsDockOverIt) {
    RewardViewManager& overlay = OverActivity();
    Win(overlay, {}, {{EConsumableType::Grape, 2}}, {});
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == SceneLabel::Skate; }, 8));
    // The state is already docked when the hub becomes active, though the items are still moving;
    // the waits below follow the motion, not the state.
    EXPECT_EQ(overlay.currentState(), State::DockedStars);
    // The fruit fly away and hide; the row docks; the backdrop fades.
    ASSERT_TRUE(RunUntil(
        [&] {
            return !Fruits(overlay).fruits[0]->gameObject().activeSelf() &&
                   !Fruits(overlay).fruits[1]->gameObject().activeSelf();
        },
        4));
    // Leaves time for the docking and the fade to finish, so the scale and alpha are read at rest.
    Run(4);
    EXPECT_EQ(overlay.currentState(), State::DockedStars);
    EXPECT_NEAR(Stars(overlay).starsContainer->transform().localScale().x, 0.55f, 0.01f);
    EXPECT_FLOAT_EQ(overlay.backgroundFader->alpha(), 0);
}

// Two stars held and two won in a row of three: the first new star fills the row, the gift opens,
// the row goes off, and the second new star lights the first slot. The total is 4, and 4 % 3 is
// the one star left lit.
TEST_F(RewardViewTest, AddedStarsLightOneByOneAFullRowOpensTheGiftAndStartsAgain) {
    child->Inventory().UpdateCollectable(ECollectableType::Star, 2);
    RewardViewManager& overlay = OverActivity();
    // The visit to the hub is needed: it is what brings the child's stars into the row before the
    // win is added.
    SceneManager::LoadScene(SceneLabel::Skate); // the hub reads the child's two stars
    Run(0.05);
    SceneManager::LoadScene("Activity");
    Run(0.05);
    const SkinTuple piece{ESkinSetType::Bear, ESkinItemTarget::Hands};
    Win(overlay, {{ECollectableType::Star, 2}}, {{EConsumableType::Apple, 1}}, {piece});
    RewardsStars& stars = Stars(overlay);
    // No frame has run since the win, so only the old stars are lit; the new ones wait their turn.
    EXPECT_EQ(Lit(overlay), (std::vector<bool>{true, true, false}));
    ASSERT_TRUE(RunUntil([&] { return IsLit(overlay, 2); }, 5)); // the third lights: the row is full
    ASSERT_TRUE(RunUntil([&] { return Shown("Gift"); }, 2));     // the gift opens
    ASSERT_TRUE(RunUntil([&] { return Shown("DownIcon"); }, 4));
    // Slot 0 was also lit at the start, so this wait alone could end on an old star. The check of
    // the whole row after it is what shows that the row was emptied first.
    ASSERT_TRUE(RunUntil([&] { return IsLit(overlay, 0); }, 4)); // after the row went off, the next lights
    EXPECT_EQ(Lit(overlay), (std::vector<bool>{true, false, false}));
    ASSERT_TRUE(RunUntil([&] { return stars.addedStars == 0; }, 3));
    // The running total, 2 + 2, which is not cut back when a row fills.
    EXPECT_EQ(stars.unlockedStars, 4);
}

TEST_F(RewardViewTest, APieceWonWithoutAFullRowIsShownAfterTheStarsAndOnlyTheFirstOfTwo) {
    RewardViewManager& overlay = OverActivity();
    const SkinTuple first{ESkinSetType::Bear, ESkinItemTarget::Head},
        second{ESkinSetType::Hansel, ESkinItemTarget::Tail};
    // One star out of three does not fill the row, so here the gift comes from the piece won and
    // not from the stars.
    Win(overlay, {{ECollectableType::Star, 1}}, {}, {first, second});
    ASSERT_TRUE(RunUntil([&] { return IsLit(overlay, 0); }, 5));
    ASSERT_TRUE(RunUntil([&] { return Shown("Gift"); }, 4));
    const Image* inside = overlay.itemsContainer->gift->animObjectSpriteRenderer.get();
    // Both are needed: the image has to exist and to have been given a picture for the piece.
    ASSERT_TRUE(inside && inside->sprite());
    ASSERT_TRUE(RunUntil([&] { return Shown("DownIcon"); }, 4));
    EXPECT_TRUE(IsLit(overlay, 0)); // a row that did not fill keeps its stars
    // The hub still loads by itself after the gift, with the second piece in the list.
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == SceneLabel::Skate; }, 6));
}

TEST_F(RewardViewTest, AForcedGiftOnAnEmptyRowOpensWithoutStarsOrASceneLoad) {
    RewardViewManager& overlay = OverActivity();
    // Goes through the manager's own method, not through Win, and passes no stars or fruit.
    overlay.StartRewardsTransition({}, {}, {{ESkinSetType::Christmas, ESkinItemTarget::Head}});
    ASSERT_TRUE(RunUntil([&] { return Shown("Gift"); }, 4));
    ASSERT_TRUE(RunUntil([&] { return overlay.currentState() == State::DockedStars; }, 6));
    EXPECT_EQ(Lit(overlay), (std::vector<bool>{false, false, false}));
    // The end state is reached already; these four seconds give a scene load time to happen, so
    // that its absence means something.
    Run(4);
    EXPECT_EQ(ActiveScene(), "Activity");
}

TEST_F(RewardViewTest, NothingWonTheAvatarCheersThenTheNextSceneLoadsAndTheOverlayGoes) {
    RewardViewManager& overlay = OverActivity();
    // The caller names the scene to load next; no rewards are passed.
    overlay.StartAvatarTransitions(std::string(SceneLabel::Skate));
    EXPECT_EQ(overlay.currentState(), State::FullScreenAvatar);
    EXPECT_TRUE(Shown("Avatar"));
    EXPECT_FALSE(Shown("Items"));
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == SceneLabel::Skate; }, 6));
    // The overlay outlasts the load for a moment, then hides. After a win it ends with the stars
    // docked instead.
    ASSERT_TRUE(RunUntil([&] { return overlay.currentState() == State::Hidden; }, 2));
    EXPECT_FALSE(Shown("Avatar"));
}

// The slot in use is the star count modulo the number of slots, which has no answer for zero
// slots; the sequence must still run to its end.
TEST_F(RewardViewTest, ARowWithoutSlotsCountsStarsWithoutDividingByZero) {
    RewardViewManager& overlay = OverActivity();
    RewardsStars& stars = Stars(overlay);
    // Emptied before the win, because the current star is worked out as soon as the transition
    // starts.
    stars.stars.clear(); // a layout without star slots
    stars.unlockedStars = 5;
    Win(overlay, {{ECollectableType::Star, 2}}, {{EConsumableType::Plum, 1}}, {});
    // With three slots this would be 5 % 3 = 2.
    EXPECT_EQ(stars.currentStar, 5); // the count itself without slots
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == SceneLabel::Skate; }, 10));
    // The 2 stars won are still added to the 5, although no slot can light for them.
    EXPECT_EQ(stars.unlockedStars, 7);
}

} // namespace
} // namespace Quillane
