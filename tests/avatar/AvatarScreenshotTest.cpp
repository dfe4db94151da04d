// Pictures of the avatar for people to look at, under the build's screenshots/ folder: standing and
// in some of its animations, and a frame sequence of a drag and drop. Everything lies on the screen.

#include "AvatarFixture.h"

#include "app/AvatarsList.h"
#include "avatar/AvatarSetter.h"
#include "avatar/AvatarSkin.h"
#include "platform/io/SettingsStore.h"

#include <string>

namespace Quillane {
namespace {

// Poses the avatar on the headless platform and saves named pictures for people to judge; the
// pixels themselves are not compared. A test opens an avatar, runs some game time so the pose is
// under way, checks that feet and head project inside the 1280 by 800 screen, then shoots. The
// still pictures turn physics off, so the avatar stays where it was opened. The drag sequence
// keeps physics on and drives the finger one platform step at a time.
class AvatarScreenshotTest : public AvatarFixture {
protected:
    // Screen y grows upwards here: the lowest point is held against 0 and the highest against 800.
    // Both points share one world x, so the sides are checked on the feet alone.
    void ExpectOnScreen() {
        const Vector2 feet = ScreenOf(position() + Vector3{0, -1, 0});
        const Vector2 head = ScreenOf(position() + Vector3{0, 1.7f, 0});
        EXPECT_GE(feet.y, 0);
        EXPECT_LE(head.y, 800);
        EXPECT_GE(feet.x, 0);
        EXPECT_LE(feet.x, 1280);
    }
};

TEST_F(AvatarScreenshotTest, FenouilStandingAndInHisAnimations) {
    Open({.x = 0, .y = -1.6f, .scale = 1.5f, .enablePhysics = false});
    Run(0.5);
    ExpectOnScreen();
    Shoot("avatar_standing");
    for (const char* state : {AvatarAnimHandler::Hello, AvatarAnimHandler::Cheer, AvatarAnimHandler::Laugh,
                              AvatarAnimHandler::Yuck}) {
        anim().PlayAnimationInstantly(state);
        Run(0.45);
        // State names may hold spaces; the copy swaps them for underscores to make the file name.
        std::string name = state;
        for (char& c : name)
            if (c == ' ') c = '_';
        Shoot("avatar_" + name);
    }
}

// Each animal that has its skeleton, plain and in a costume.
TEST_F(AvatarScreenshotTest, EveryAnimal) {
    const auto animals = Resources::Load<AvatarsList>(AvatarsList::ResourcePath);
    ASSERT_TRUE(animals);
    int shown = 0;
    for (std::size_t i = 0; i < animals->avatars.size(); ++i) {
        // Skipped entries keep their number, so the pictures follow the list's indices and may
        // have gaps.
        if (animals->avatars[i].avatarData.empty()) continue;
        // Must be stored before Open, which builds the avatar from the chosen index.
        SettingsStore::Main().SetInt(AvatarSetter::PlayerAvatarIndexKey, static_cast<int>(i));
        Open({.x = -2, .y = -1.6f, .scale = 1.5f, .enablePhysics = false});
        Run(0.3);
        ExpectOnScreen();
        Shoot("avatar_animal_" + std::to_string(i));
        AvatarSkin& skin = *avatar().skin;
        const auto christmas = FindSkinSet(skin.skinSetList->Sets(), ESkinSetType::Christmas);
        ASSERT_TRUE(christmas);
        for (int slot = 0; slot < static_cast<int>(ESkinItemTarget::COUNT); ++slot)
            skin.Apply(*christmas->GetItem(static_cast<ESkinItemTarget>(slot)), false, true);
        Run(0.1);
        Shoot("avatar_animal_" + std::to_string(i) + "_christmas");
        ++shown;
    }
    // Without this the test would pass when the list had no usable animal and nothing was drawn.
    EXPECT_GE(shown, 3);
}

// Each costume the avatar can wear, whole, then a mix of pieces of several sets.
TEST_F(AvatarScreenshotTest, FenouilInEachCostume) {
    Open({.x = 0, .y = -1.6f, .scale = 1.5f, .enablePhysics = false});
    AvatarSkin& skin = *avatar().skin;
    const SkinSets sets = skin.skinSetList->Sets();
    // A set the list lacks leaves the slot as it was, so a picture is still made.
    const auto wear = [&](ESkinSetType set, ESkinItemTarget slot) {
        if (auto found = FindSkinSet(sets, set)) skin.Apply(*found->GetItem(slot), false, true);
    };
    for (const auto& set : sets) {
        for (int slot = 0; slot < static_cast<int>(ESkinItemTarget::COUNT); ++slot)
            wear(set->Type, static_cast<ESkinItemTarget>(slot));
        Run(0.3);
        ExpectOnScreen();
        Shoot("avatar_costume_" + std::to_string(static_cast<int>(set->Type)));
    }
    // Laid over the last costume of the loop above, slot by slot.
    wear(ESkinSetType::PussInBoots, ESkinItemTarget::Head);
    wear(ESkinSetType::Christmas, ESkinItemTarget::Body);
    wear(ESkinSetType::Student, ESkinItemTarget::Hands);
    wear(ESkinSetType::Default, ESkinItemTarget::Legs);
    wear(ESkinSetType::PussInBoots, ESkinItemTarget::Tail);
    anim().PlayAnimationInstantly(AvatarAnimHandler::Cheer);
    Run(0.45);
    Shoot("avatar_costume_mixed");
}

TEST_F(AvatarScreenshotTest, ADragAndDropFrameByFrame) {
    Open({.x = -3, .y = -2});
    Settle();
    // Gripped a little above the avatar's origin, where the press hits its body.
    const Vector3 from = position() + Vector3{0, 0.3f, 0};
    const Vector3 to = from + Vector3{5, 2.5f, 0};
    platform->Press(ScreenOf(from));
    platform->Step();
    int shot = 0;
    const auto frame = [&] { Shoot("avatar_dragdrop_" + std::to_string(shot++)); };
    frame();
    constexpr int Moves = 30;
    for (int i = 1; i <= Moves; ++i) {
        // The cast avoids integer division, which would give 0 up to the last move. At i = 10, t
        // is 1/3 and the finger has gone about 1.67 units right and 0.83 up.
        const float t = static_cast<float>(i) / Moves;
        platform->MoveTo(ScreenOf(from + (to - from) * t));
        platform->Step();
        if (i % 10 == 0) frame();
    }
    // Checked while the finger still holds the avatar, before the release lets it fall.
    EXPECT_TRUE(anim().IsFloating);
    platform->Release();
    for (int i = 0; i < 6; ++i) {
        Run(0.15);
        frame();
    }
    ASSERT_TRUE(RunUntil([&] { return !anim().IsFloating; }, 2)); // landed
    Run(0.1);
    frame();
    ExpectOnScreen();
}

} // namespace
} // namespace Quillane
