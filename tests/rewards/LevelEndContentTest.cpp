// The shipped content of the reward overlay: its layout's pictures and clips, the items' pictures, the
// costume icons, the placements and the timings all load from the built tree.

#include "avatar/SkinSet.h"
#include "platform/anim/AnimResources.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/io/Resources.h"
#include "platform/render/Sprite.h"
#include "rewards/FruitData.h"
#include "rewards/ItemsDockerConfiguration.h"
#include "rewards/LevelEndLayout.h"
#include "rewards/RewardsManagerData.h"
#include "rewards/RewardsManagerDisplayerConfiguration.h"

#include <gtest/gtest.h>

namespace Quillane {
namespace {

// Sets the content root and registers the animation and audio loaders, which the typed loads below
// depend on. No engine or screen is made: the tests only load resources and check that something
// came back.
class LevelEndContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(QUILLANE_TEST_CONTENT_DIR);
        AnimResources::RegisterLoaders();
        AudioClip::RegisterResourceLoader();
    }
};

// The names come from the layout itself, so a picture or clip added to its lists is checked
// without touching this test.
TEST_F(LevelEndContentTest, EveryPictureClipAndAnimationTheOverlayNamesIsShipped) {
    const auto layout = Resources::Load<LevelEndLayout>(LevelEndLayout::PATH);
    ASSERT_TRUE(layout);
    for (const std::string& picture : layout->Pictures())
        EXPECT_TRUE(Resources::Load<Sprite>(picture)) << picture;
    for (const std::string& clip : layout->Clips())
        EXPECT_TRUE(Resources::Load<AudioClip>(clip)) << clip;
    // These three names are written out here, not taken from the layout, so another controller has
    // to be added by hand.
    for (const char* controller : {"Gift", "Avatar", "Fenouil"})
        EXPECT_TRUE(
            Resources::Load<AnimatorController>(std::string("GameData/Animations/Rewards/") + controller))
            << controller;
}

TEST_F(LevelEndContentTest, EveryItemAndEveryCostumePieceHasItsPicture) {
    const auto fruits = Resources::Load<FruitsCollection>("GameData/Rewards/FruitsCollection");
    ASSERT_TRUE(fruits);
    // The items run from 1 to 10 with fixed bounds; an item numbered 11 would go unchecked until
    // the upper bound is raised.
    for (int item = 1; item <= 10; ++item) {
        const FruitData* fruit = fruits->Find(static_cast<EConsumableType>(item));
        // Stops the test here, since the next line reads through the pointer.
        ASSERT_NE(fruit, nullptr) << item;
        EXPECT_TRUE(Resources::Load<Sprite>(fruit->sprite)) << fruit->sprite;
    }
    const auto collection = Resources::Load<SkinSetsCollection>(SkinSetsCollection::ResourcePath);
    ASSERT_TRUE(collection);
    const SkinSets sets = collection->Sets();
    // Both loops end at COUNT, so a new costume or body part is covered as soon as its enum grows,
    // and fails until its icon exists.
    for (int set = 0; set < static_cast<int>(ESkinSetType::COUNT); ++set) {
        const std::shared_ptr<const SkinSet> found = FindSkinSet(sets, static_cast<ESkinSetType>(set));
        ASSERT_NE(found, nullptr) << set;
        for (int slot = 0; slot < static_cast<int>(ESkinItemTarget::COUNT); ++slot) {
            const SkinItem* item = found->GetItem(static_cast<ESkinItemTarget>(slot));
            ASSERT_NE(item, nullptr);
            EXPECT_TRUE(Resources::Load<Sprite>(item->menuIcon)) << item->menuIcon;
        }
    }
}

// Four placements share one type and differ only by file name. Their values are not looked at: a
// placement that loads with wrong numbers passes here.
TEST_F(LevelEndContentTest, ThePlacementsAndTimingsAreShipped) {
    for (const char* name :
         {"FruitDockedPosition", "StarsCenterPosition", "StarsDockedPosition", "UnlockedGiftDockedPosition"})
        EXPECT_TRUE(Resources::Load<RewardsManagerData>(std::string("GameData/Rewards/") + name)) << name;
    EXPECT_TRUE(Resources::Load<RewardsManagerDisplayerConfiguration>(
        "GameData/Rewards/RewardsManagerDisplayerConfiguration"));
    EXPECT_TRUE(Resources::Load<ItemsDockerConfiguration>("GameData/Rewards/ItemsDockerConfiguration"));
}

} // namespace
} // namespace Quillane
