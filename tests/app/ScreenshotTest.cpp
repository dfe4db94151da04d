/*
 * Renders the loading screen on the headless platform and judges the pixels and the layout instead
 * of comparing with a stored image. The home scene is captured first as a baseline, then loading
 * is stepped until its bar is partly filled and captured again. The two captures must differ
 * widely, the GUI must fit on the screen and the avatar area must hold several colours.
 */
#include "AppFixture.h"

#include "app/SceneLabel.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/RectTransform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/render/Capture.h"
#include "platform/render/Texture.h"

#include <cstdlib>
#include <filesystem>
#include <set>

namespace Quillane {
namespace {

namespace fs = std::filesystem;

// Pixels that differ between two captures of the same size, and the box around them.
struct Difference {
    int count = 0;
    // The bounds start inverted so that the first differing pixel sets all four. They mean nothing
    // while count is 0, which is why width() tests it first.
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
    int width() const { return count ? maxX - minX + 1 : 0; }
};

// The area's far edges are excluded and nothing is clipped, so the area must lie inside both
// textures.
Difference Compare(const Texture& a, const Texture& b, const Rect& area) {
    Difference d;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
            const Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            // The channel differences are summed and alpha is ignored. A pixel off by 0.01 in each
            // channel gives 0.03 and counts as equal; 0.02 in each gives 0.06 and counts as
            // different.
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) < 0.05f) continue;
            ++d.count;
            d.minX = std::min(d.minX, x), d.maxX = std::max(d.maxX, x);
            d.minY = std::min(d.minY, y), d.maxY = std::max(d.maxY, y);
        }
    return d;
}

class ScreenshotTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        fs::create_directories(ScreenshotDir());
    }
    static fs::path ScreenshotDir() { return fs::path(QUILLANE_TEST_BINARY_DIR) / "screenshots"; }

    Texture Shoot(HeadlessPlatform& platform, int frames) {
        platform.RunFrames(frames);
        return Capture::ToTexture(platform.renderer());
    }
    // The screen rectangle of a label, in capture pixels (top-left origin, y down).
    static Rect CaptureRect(RectTransform& rect, int screenHeight) {
        const Rect world = rect.worldRect();
        // World y grows upwards, so the top edge yMax becomes the capture's y. On a screen 800
        // high, a rectangle at y 100 with height 50 has yMax 150 and lands at 650.
        return {world.x, static_cast<float>(screenHeight) - world.yMax(), world.width, world.height};
    }
    // Every drawn GUI element lies on the screen (backdrops may overflow: they cover screens of any shape).
    void ExpectEverythingOnScreen(int width, int height) {
        for (Graphic* graphic : GameObject::FindObjectsOfType<Graphic>()) {
            if (graphic->gameObject().name() == "Background") continue;
            const Rect r = graphic->rectTransform().worldRect();
            const std::string where =
                graphic->gameObject().name() + " at " + std::to_string(width) + "x" + std::to_string(height);
            // Half a pixel of tolerance on each side absorbs rounding in the layout.
            EXPECT_GE(r.x, -0.5f) << where;
            EXPECT_GE(r.y, -0.5f) << where;
            EXPECT_LE(r.xMax(), width + 0.5f) << where;
            EXPECT_LE(r.yMax(), height + 0.5f) << where;
        }
    }
};

TEST_F(ScreenshotTest, LoadingShowsTheAnimalAndTheBar) {
    HeadlessPlatform platform(engine, {1280, 800, QUILLANE_TEST_CONTENT_DIR, 1, false});
    SceneManager::LoadScene(SceneLabel::Home);
    platform.RunFrames(2);
    const Texture home = Capture::ToTexture(platform.renderer());
    Loading::LoadScene(SceneLabel::Skate);
    // Shown part-way through, its bar partly filled.
    for (int i = 0; i < 120 && Loading::IsRunning; ++i) {
        platform.Step();
        auto* loading = GameObject::FindObjectOfType<Loading>();
        // The component and its bar are both checked for null before the scale is read, since
        // early frames may not have them yet.
        if (loading && loading->progress && loading->progress->localScale().x > 0.4f) break;
    }
    // If loading had already finished, the capture below would show the target scene and prove
    // nothing.
    ASSERT_TRUE(Loading::IsRunning);
    const Texture loading = Capture::ToTexture(platform.renderer());
    ASSERT_TRUE(platform.Screenshot(ScreenshotDir() / "loading.png"));
    // More than a quarter of the 1,024,000 pixels, that is 256,000, must differ from the home
    // capture.
    EXPECT_GT(Compare(loading, home, {0, 0, 1280, 800}).count, 1280 * 800 / 4);
    ExpectEverythingOnScreen(1280, 800);
    // The avatar is drawn in the middle: many colours there, not one flat fill.
    auto* avatar = GameObject::Find("Avatar");
    ASSERT_NE(avatar, nullptr);
    const Rect box = CaptureRect(static_cast<RectTransform&>(avatar->transform()), 800);
    std::set<std::uint32_t> colours;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.yMax()); y += 4)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.xMax()); x += 4) {
            const Color c = loading.GetPixel(x, y);
            // Each channel is cut to 5 bits and packed into one 15-bit key, so nearly equal shades
            // merge. White gives 31 in each field, or 32767.
            colours.insert(static_cast<std::uint32_t>(c.r * 31) << 10 |
                           static_cast<std::uint32_t>(c.g * 31) << 5 | static_cast<std::uint32_t>(c.b * 31));
        }
    EXPECT_GT(colours.size(), 4u);
}

} // namespace
} // namespace Quillane
