/*
 * Plays the guest level to chosen moments, saves a picture of each and makes rough checks that a
 * machine can do. Shoot steps a frame and saves it, Colours tells a drawn scene from a blank one,
 * and ExpectOnScreen compares world bounds with the screen's size in pixels. The tests wait for a
 * phase of the pod's animation before they shoot, because the scene changes with time.
 */
#include "DictationFixture.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Capture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"

#include <set>

namespace Quillane {
namespace {

namespace fs = std::filesystem;

// Screenshots of the guest level kept under the build's screenshots/ folder for people to look at.
class DictationScreenshotTest : public DictationFixture {
protected:
    // The step draws a fresh frame first, so that the picture shows the latest taps or resize. A
    // failed save is reported, but the texture is still returned for the colour check.
    Texture Shoot(const std::string& name) {
        platform->Step();
        Texture shot = Capture::ToTexture(platform->renderer());
        const fs::path folder = fs::path(QUILLANE_TEST_BINARY_DIR) / "screenshots";
        fs::create_directories(folder);
        EXPECT_TRUE(shot.SavePng(folder / ("dictation_" + name + ".png")));
        return shot;
    }
    // Samples every eighth pixel both ways, 160 by 100 points at 1280x800. A frame of one flat
    // colour would give 1, far below the 20 that the tests ask to exceed.
    static std::size_t Colours(const Texture& shot) {
        std::set<std::uint32_t> seen;
        for (int y = 0; y < shot.height(); y += 8)
            for (int x = 0; x < shot.width(); x += 8) {
                const Color c = shot.GetPixel(x, y);
                // Each channel is cut to 0..31 and packed into 5 bits, so that nearly equal shades
                // mostly count as one. White becomes 32767.
                seen.insert(static_cast<std::uint32_t>(c.r * 31) << 10 |
                            static_cast<std::uint32_t>(c.g * 31) << 5 | static_cast<std::uint32_t>(c.b * 31));
            }
        return seen.size();
    }
    // The two opposite corners are converted to pixels and compared with the screen; touching its
    // edge is allowed.
    void ExpectOnScreen(const Rect& world, const std::string& what) {
        const Vector2 low = player->Screen({world.xMin(), world.yMin(), 0});
        const Vector2 high = player->Screen({world.xMax(), world.yMax(), 0});
        EXPECT_GE(low.x, 0) << what;
        EXPECT_GE(low.y, 0) << what;
        EXPECT_LE(high.x, static_cast<float>(Screen::width())) << what;
        EXPECT_LE(high.y, static_cast<float>(Screen::height())) << what;
    }
};

TEST_F(DictationScreenshotTest, OpeningPlayAndWrittenWord) {
    // Seeded before the level starts, so that random draws follow the same sequence in every run.
    Random::Seed(3);
    Start(6);
    ASSERT_TRUE(StepUntil(
        [this] { return Pod() && Pod()->anim->phase() == PeapodTransitionAnim::Phase::PeasAppearing; }));
    // 36 frames, 0.6 s at 60 frames a second, so that the peas are caught while they appear.
    platform->RunFrames(36);
    EXPECT_GT(Colours(Shoot("opening")), 20u);

    ASSERT_TRUE(StepUntil([this] { return Pod()->anim->phase() == PeapodTransitionAnim::Phase::Playing; }));
    platform->RunFrames(30);
    player->Tap(*player->RightPea());
    platform->RunFrames(20);
    EXPECT_GT(Colours(Shoot("play")), 20u);
    for (Pea* pea : player->Peas())
        ExpectOnScreen(pea->background->bounds(), "pea " + pea->phoneme.grapheme);
    ExpectOnScreen(Pod()->wordImageBackground->bounds(), "picture frame");

    // Ends when no touchable pea fits the next slot. Unlike the player's PlayLevel, it does not
    // wait for a placed pea to land, only for one frame between taps.
    while (Pea* right = player->RightPea()) {
        player->Tap(*right);
        platform->Step();
    }
    // Fetched after the last tap; the written word only becomes active later in the animation,
    // hence the wait.
    PeapodEndWordDisplay* display = Pod()->anim->endWordDisplay.get();
    ASSERT_TRUE(StepUntil([&] { return display->gameObject().activeSelf(); }, 10));
    platform->RunFrames(20);
    EXPECT_GT(Colours(Shoot("written_word")), 20u);
    ExpectOnScreen(display->background->bounds(), "written word");
}

// The window resized during play, as a family's window is: to a 16:9 monitor, a 4:3 tablet and a
// 19.5:9 phone, the play keeps everything on the screen and the backdrop still covers it.
TEST_F(DictationScreenshotTest, PlayAfterAResize) {
    Random::Seed(3);
    Start(6);
    ASSERT_TRUE(
        StepUntil([this] { return Pod() && Pod()->anim->phase() == PeapodTransitionAnim::Phase::Playing; }));
    for (const auto& [width, height] : {std::pair{1920, 1080}, {1024, 768}, {2340, 1080}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        platform->Resize(width, height);
        // A few frames let the scene follow the new size before anything is measured.
        platform->RunFrames(3);
        ASSERT_EQ(Screen::width(), width);
        EXPECT_GT(Colours(Shoot("play_resized_" + size)), 20u);
        for (Pea* pea : player->Peas())
            ExpectOnScreen(pea->background->bounds(), size + " pea " + pea->phoneme.grapheme);
        ExpectOnScreen(Pod()->wordImageBackground->bounds(), size + " picture frame");
        GameObject* background = GameObject::Find("Background");
        ASSERT_NE(background, nullptr);
        const Rect backdrop = background->GetComponent<SpriteRenderer>()->bounds();
        // The left and right edges of the backdrop must reach those of the screen, with half a
        // pixel allowed for rounding: at a width of 2340 the right edge must lie at 2339.5 or
        // beyond.
        const Vector2 low = player->Screen({backdrop.xMin(), backdrop.yMin(), 0});
        const Vector2 high = player->Screen({backdrop.xMax(), backdrop.yMax(), 0});
        EXPECT_LE(low.x, 0.5f) << size << " backdrop";
        EXPECT_GE(high.x, width - 0.5f) << size << " backdrop";
    }
}

} // namespace
} // namespace Quillane
