#include "DictationFixture.h"

#include "platform/render/Capture.h"
#include "platform/render/Texture.h"

#include <set>

namespace Quillane {
namespace {

namespace fs = std::filesystem;

// Screenshots of the guest level kept under the build's screenshots/ folder for people to look at.
class DictationScreenshotTest : public DictationFixture {
protected:
    Texture Shoot(const std::string& name) {
        platform->Step();
        Texture shot = Capture::ToTexture(platform->renderer());
        const fs::path folder = fs::path(QUILLANE_TEST_BINARY_DIR) / "screenshots";
        fs::create_directories(folder);
        EXPECT_TRUE(shot.SavePng(folder / ("dictation_" + name + ".png")));
        return shot;
    }
    static std::size_t Colours(const Texture& shot) {
        std::set<std::uint32_t> seen;
        for (int y = 0; y < shot.height(); y += 8)
            for (int x = 0; x < shot.width(); x += 8) {
                const Color c = shot.GetPixel(x, y);
                seen.insert(static_cast<std::uint32_t>(c.r * 31) << 10 |
                            static_cast<std::uint32_t>(c.g * 31) << 5 | static_cast<std::uint32_t>(c.b * 31));
            }
        return seen.size();
    }
    void ExpectOnScreen(const Rect& world, const std::string& what) {
        const Vector2 low = player->Screen({world.xMin(), world.yMin(), 0});
        const Vector2 high = player->Screen({world.xMax(), world.yMax(), 0});
        EXPECT_GE(low.x, 0) << what;
        EXPECT_GE(low.y, 0) << what;
        EXPECT_LE(high.x, 1280) << what;
        EXPECT_LE(high.y, 800) << what;
    }
};

TEST_F(DictationScreenshotTest, OpeningPlayAndWrittenWord) {
    Random::Seed(3);
    Start(6);
    ASSERT_TRUE(StepUntil(
        [this] { return Pod() && Pod()->anim->phase() == PeapodTransitionAnim::Phase::PeasAppearing; }));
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

    while (Pea* right = player->RightPea()) {
        player->Tap(*right);
        platform->Step();
    }
    PeapodEndWordDisplay* display = Pod()->anim->endWordDisplay.get();
    ASSERT_TRUE(StepUntil([&] { return display->gameObject().activeSelf(); }, 10));
    platform->RunFrames(20);
    EXPECT_GT(Colours(Shoot("written_word")), 20u);
    ExpectOnScreen(display->background->bounds(), "written word");
}

} // namespace
} // namespace Quillane
