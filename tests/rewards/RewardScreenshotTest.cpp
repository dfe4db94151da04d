// Screenshots of the reward overlay at both screen shapes, kept under the build's screenshots/ folder
// for people to look at: fruit and stars won, a gift opening in its confetti, the avatar cheering alone.
// Everything it shows lies on the screen.

#include "RewardViewFixture.h"

#include "platform/gui/RectTransform.h"
#include "rewards/RewardsManagerRewardsTransition.h"

namespace Quillane {
namespace {

struct ScreenShape {
    int width, height;
    std::string suffix;
};

class RewardScreenshotTest : public RewardViewFixture, public ::testing::WithParamInterface<ScreenShape> {
protected:
    void SetUp() override {
        RewardViewFixture::SetUp();
        UseScreen(GetParam().width, GetParam().height);
    }
    void ExpectOnScreen(const char* name) {
        GameObject* object = GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        const Rect rect = static_cast<RectTransform&>(object->transform()).worldRect();
        EXPECT_GE(rect.xMin(), 0) << name;
        EXPECT_GE(rect.yMin(), 0) << name;
        EXPECT_LE(rect.xMax(), GetParam().width) << name;
        EXPECT_LE(rect.yMax(), GetParam().height) << name;
    }
    void Shot(const std::string& name) { Shoot(name + "_" + GetParam().suffix); }
};

TEST_P(RewardScreenshotTest, FruitAndStarsWon) {
    child->Inventory().UpdateCollectable(ECollectableType::Star, 1);
    RewardViewManager& overlay = OverActivity();
    SceneManager::LoadScene(SceneLabel::Skate);
    Run(0.05);
    SceneManager::LoadScene("Activity");
    Run(0.05);
    overlay.rewardsTransition->StartRewardsTransition(
        {{ECollectableType::Star, 1}}, {{EConsumableType::Strawberry, 3}, {EConsumableType::Blueberry, 2}},
        {}, false);
    ASSERT_TRUE(RunUntil([&] { return Shown("Fruit 5"); }, 5));
    Run(1.1); // the second star lights
    Shot("fruit");
    for (const char* name : {"Fruit 1", "Fruit 5", "Star 1", "Star 3", "Burrow"})
        ExpectOnScreen(name);
}

TEST_P(RewardScreenshotTest, AGiftOpeningInItsConfetti) {
    RewardViewManager& overlay = OverActivity();
    overlay.rewardsTransition->StartRewardsTransition({}, {{EConsumableType::Cherry, 2}},
                                                      {{ESkinSetType::Bear, ESkinItemTarget::Head}}, false);
    ASSERT_TRUE(RunUntil([&] { return Shown("Gift"); }, 6));
    Run(0.8 + 1.0); // opened: the lid flown off, the piece out, the confetti flying
    Shot("gift");
    ExpectOnScreen("Gift");
    ASSERT_TRUE(RunUntil([&] { return Shown("DownIcon"); }, 3));
    Run(0.3);
    Shot("gift_opened");
    ExpectOnScreen("DownIcon");
}

TEST_P(RewardScreenshotTest, NothingWonTheAvatarCheers) {
    RewardViewManager& overlay = OverActivity();
    overlay.StartAvatarTransitions(std::string(SceneLabel::Skate));
    Run(0.8 + 1.2 + 0.5); // risen, cheering
    Shot("avatar");
    ExpectOnScreen("Fenouil");
}

INSTANTIATE_TEST_SUITE_P(Shapes, RewardScreenshotTest,
                         ::testing::Values(ScreenShape{1280, 800, "1280x800"},
                                           ScreenShape{1024, 768, "1024x768"}),
                         [](const auto& info) { return info.param.suffix; });

} // namespace
} // namespace Quillane
