/*
 * Exercises the loading screen from the choice of its avatar to the scene change it carries out.
 * The index rule is tested alone, without an engine; the other tests start from an open home scene
 * and step frames by hand. They watch the static loading state, the progress bar and the set of
 * loaded scenes. Waits are capped, so a load that never finishes fails a check instead of hanging.
 */
#include "AppFixture.h"

#include "app/ContentPicture.h"
#include "app/SceneLabel.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"

#include <memory>

namespace Quillane {
namespace {

TEST(LoadingAvatar, IconIndexIsClampedIntoTheList) {
    const struct {
        std::optional<int> skin;
        std::size_t count;
        std::optional<std::size_t> index;
    } cases[] = {
        {std::nullopt, 6, 0}, // no profile: the first
        {2, 6, 2},
        {5, 6, 5},
        {6, 6, 5}, // beyond the list: the last
        {99, 6, 5},
        {-3, 6, 0},
        {0, 1, 0},
        {3, 0, std::nullopt}, // an empty list shows nothing
    };
    for (const auto& c : cases) {
        // A missing skin is printed as -100, a value no row uses.
        EXPECT_EQ(Loading::AvatarIconIndex(c.skin, c.count), c.index)
            << c.skin.value_or(-100) << " of " << c.count;
    }
}

class LoadingTest : public AppFixture {
protected:
    // Builds the first scene's replacement and a light target scene, then opens "Home".
    void SetUp() override {
        AppFixture::SetUp();
        SceneManager::LoadScene(SceneLabel::Home);
        Step();
    }
    Loading* Screen() const { return GameObject::FindObjectOfType<Loading>(); }
};

TEST_F(LoadingTest, BarStaysBelowTheActivationPointThenTheTargetReplacesEverything) {
    // Taken before the load starts, while home is still the active scene, to compare with the
    // index that the loader records.
    const int homeIndex = SceneManager::GetActiveScene().buildIndex();
    Loading::LoadScene(SceneLabel::Skate);
    EXPECT_TRUE(Loading::IsRunning);
    EXPECT_EQ(Loading::PreviousScene, homeIndex);
    EXPECT_EQ(Loading::sceneToLoad, SceneLabel::Skate);

    float previous = 0.0f;
    int framesShown = 0;
    // At the fixture's 1/60 s frame, 300 steps are at most five seconds of game time.
    for (int i = 0; i < 300 && ActiveScene() != SceneLabel::Skate; ++i) {
        Step();
        // The loading screen may be absent on some frames, so the bar is read just when both it
        // and its screen exist.
        if (Loading* loading = Screen(); loading && loading->progress) {
            const float bar = loading->progress->localScale().x;
            EXPECT_LT(bar, 0.9f) << "frame " << i;
            EXPECT_GE(bar, previous) << "frame " << i;
            previous = bar;
            ++framesShown;
        }
    }
    ASSERT_EQ(ActiveScene(), SceneLabel::Skate);
    // Without this, the bar checks above would pass even if the bar had never been seen.
    EXPECT_GT(framesShown, 0);
    EXPECT_FALSE(Loading::IsRunning);
    // Both the loading scene and the starting scene must be gone, which leaves the target as the
    // sole scene.
    EXPECT_EQ(SceneManager::GetSceneByName(SceneLabel::Loading), nullptr);
    EXPECT_EQ(SceneManager::GetSceneByName(SceneLabel::Home), nullptr);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    // The recorded index leads back to where the loading screen was called from.
    SceneManager::LoadScene(Loading::PreviousScene); // as the overlay's home button does
    EXPECT_EQ(ActiveScene(), SceneLabel::Home);
}

TEST_F(LoadingTest, ShowsTheCurrentProfilesAnimalClampedToTheList) {
    // No skin gives the first icon, 1 the second, and 42 is clamped to the last.
    const struct {
        std::optional<int> skin;
        const char* icon;
    } cases[] = {
        {std::nullopt, "Avatars/Icons/fox"}, {1, "Avatars/Icons/cat"}, {42, "Avatars/Icons/hedgehog"}};
    for (const auto& c : cases) {
        auto account = std::make_shared<FakeAccountState>();
        account->skin = c.skin;
        AccountState::SetProvider(account);
        Loading::LoadScene(SceneLabel::Home);
        Step();
        Loading* loading = Screen();
        ASSERT_NE(loading, nullptr);
        ASSERT_TRUE(loading->m_avatar);
        const Texture& shown = loading->m_avatar->sprite().texture;
        ASSERT_TRUE(shown) << c.icon;
        // The expected picture is loaded at the size of the shown one, so the two pixel buffers
        // can be compared directly.
        const Texture expected = LoadContentPicture(c.icon, shown.width(), shown.height());
        EXPECT_TRUE(shown.pixels() == expected.pixels()) << c.icon;
        // Lets this load finish before the next case begins, so the next lookup cannot find the
        // old loading screen.
        for (int i = 0; i < 300 && SceneManager::GetSceneByName(SceneLabel::Loading); ++i)
            Step();
        ASSERT_EQ(SceneManager::GetSceneByName(SceneLabel::Loading), nullptr);
    }
}

TEST_F(LoadingTest, AnUnknownTargetKeepsTheLoadingScreen) {
    Loading::LoadScene("Nowhere");
    // Half a second of frames gives the load time to end if it were going to. Home stays the
    // active scene meanwhile, with the loading scene open beside it.
    Step(30);
    EXPECT_NE(SceneManager::GetSceneByName(SceneLabel::Loading), nullptr);
    EXPECT_EQ(ActiveScene(), SceneLabel::Home);
    EXPECT_TRUE(Loading::IsRunning);
}

} // namespace
} // namespace Quillane
