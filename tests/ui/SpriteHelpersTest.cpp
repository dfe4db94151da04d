/*
 * Checks three small sprite components: a fade of the alpha, a frame-by-frame animation and a
 * scale that fits a picture into a box. The fixture supplies an inactive object with a renderer; a
 * test adds its component, activates the object and moves time on in frames of 0.1 s. Results are
 * read from the renderer's colour or sprite, the transform's scale and the component's own state.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/FitSpriteInBox.h"
#include "ui/SimpleSpriteAnim.h"
#include "ui/SpriteAlphaTween.h"

#include <gtest/gtest.h>

namespace Quillane {
namespace {

// A sprite of w × h pixels at 100 pixels a unit.
Sprite Picture(int w, int h) {
    // Four bytes a pixel. The tests care only about the size: 200 × 100 pixels come to 2 × 1
    // units.
    return Sprite::Create(
        Texture::FromPixels(w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 255)));
}

class SpriteHelpersTest : public ::testing::Test {
protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.Step(0.1);
    }
    // An inactive object with a sprite renderer, to wire before it wakes.
    GameObject& Sprited(Color color = Color::White) {
        GameObject& object = GameObject::Create("Sprite");
        object.SetActive(false);
        object.AddComponent<SpriteRenderer>().SetColor(color);
        return object;
    }
    Engine engine;
};

TEST_F(SpriteHelpersTest, AlphaFadeKeepsTheColourAndRunsItsEndActionOnce) {
    GameObject& object = Sprited({0.2f, 0.4f, 0.6f, 1.0f});
    auto& fade = object.AddComponent<SpriteAlphaTween>();
    object.SetActive(true);
    auto* sprite = object.GetComponent<SpriteRenderer>();
    int ended = 0;
    fade.OnNextFadeEnd = [&] { ++ended; };
    fade.Fade(1.0f, 0.0f, 0.4f);
    // Two frames are half of the 0.4 s, hence alpha 0.5; the three that follow go past the end.
    Step(2);
    EXPECT_NEAR(sprite->color().a, 0.5f, 1e-4f); // linear
    EXPECT_FLOAT_EQ(sprite->color().g, 0.4f);
    Step(3);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(fade.isFading());
    fade.FadeIn();
    Step(10);
    EXPECT_EQ(ended, 1); // the action was for one fade only
    EXPECT_FLOAT_EQ(sprite->color().a, 1.0f);
}

TEST_F(SpriteHelpersTest, AlphaFadeOfZeroDurationIsImmediateWithoutEndAction) {
    GameObject& object = Sprited();
    auto& fade = object.AddComponent<SpriteAlphaTween>();
    object.SetActive(true);
    int ended = 0;
    fade.OnNextFadeEnd = [&] { ++ended; };
    // Without a duration the fade is over inside the call: alpha is read before any step, and the
    // later steps must not run the action after all.
    fade.FadeOut(0.0f);
    EXPECT_FLOAT_EQ(object.GetComponent<SpriteRenderer>()->color().a, 0.0f);
    Step(5);
    EXPECT_EQ(ended, 0);
    fade.SetAlpha(0.3f);
    EXPECT_FLOAT_EQ(object.GetComponent<SpriteRenderer>()->color().a, 0.3f);
    fade.SetEnabled(false);
    // Disabling leaves no end action set, so none carries over to a later fade.
    EXPECT_FALSE(fade.OnNextFadeEnd);
}

TEST_F(SpriteHelpersTest, FrameAnimationForwardBackwardAndAgain) {
    GameObject& object = Sprited();
    auto& anim = object.AddComponent<SimpleSpriteAnim>();
    anim.fps = 10.0f; // one frame per 0.1 s step... stepping when over 1
    anim.sprites = {Picture(1, 1), Picture(2, 1), Picture(3, 1)};
    object.SetActive(true); // starts on enable
    auto* sprite = object.GetComponent<SpriteRenderer>();
    EXPECT_EQ(anim.currentSprite(), 0);
    // Far more steps than three frames need, so the result does not hang on the exact step at
    // which a frame changes.
    Step(12); // well past the end
    EXPECT_EQ(anim.currentSprite(), 2);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_EQ(sprite->sprite(), anim.sprites[2]);

    anim.StartAnim(); // started again after it ended: from the first frame
    EXPECT_EQ(anim.currentSprite(), 0);
    EXPECT_TRUE(anim.isPlaying());

    // Reversing while frame 0 is playing jumps to the last frame first, so the whole sequence runs
    // backwards.
    anim.StartAnimReverse();
    EXPECT_EQ(anim.currentSprite(), 2);
    Step(12);
    EXPECT_EQ(anim.currentSprite(), 0);
    EXPECT_FALSE(anim.isPlaying());

    anim.loop = true;
    anim.StartAnim();
    // As many steps as ended the animation before; with loop set it is still playing.
    Step(12);
    EXPECT_TRUE(anim.isPlaying());

    // Looping backwards, a step back from frame 1 wraps round to the last frame.
    anim.StartAnimReverse();
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        Step(1);
        shown.push_back(anim.currentSprite());
    }
    // The first step of 0.1 s at 10 fps brings the count to 1 but not over it, so the first
    // reading is still frame 2. From the second on, each step changes the frame.
    EXPECT_EQ(shown, (std::vector<int>{2, 1, 2, 1}));
    EXPECT_TRUE(anim.isPlaying());

    anim.sprites.clear();
    anim.StartAnim(); // no frames: nothing plays, nothing breaks
    anim.DisplayLastFrame();
}

TEST_F(SpriteHelpersTest, FitScaleAtOddRatios) {
    const struct {
        Vector2 natural, box;
        bool preserve;
        // With preserve, the smaller of the two ratios of box to picture scales all three axes: 1
        // × 3 in 3 × 1 has ratios 3 and 1/3, so 1/3. It also enlarges, as 0.5 × 0.25 in 2 × 2
        // gives 4. Without preserve, x and y take their own ratios and z stays 1.
        Vector3 scale;
    } cases[] = {
        {{2, 1}, {1, 1}, true, {0.5f, 0.5f, 0.5f}},
        {{1, 2}, {1, 1}, true, {0.5f, 0.5f, 0.5f}},
        {{1, 3}, {3, 1}, true, {1.0f / 3, 1.0f / 3, 1.0f / 3}},
        {{0.5f, 0.25f}, {2, 2}, true, {4, 4, 4}},
        {{2, 1}, {1, 1}, false, {0.5f, 1.0f, 1.0f}},
        {{0, 1}, {1, 1}, true, {1, 1, 1}}, // a degenerate picture keeps its scale
    };
    for (const auto& c : cases) {
        const Vector3 scale = FitSpriteInBox::FitScale(c.natural, c.box, c.preserve);
        EXPECT_NEAR(scale.x, c.scale.x, 1e-5f) << c.natural.x << "x" << c.natural.y;
        EXPECT_NEAR(scale.y, c.scale.y, 1e-5f) << c.natural.x << "x" << c.natural.y;
        EXPECT_NEAR(scale.z, c.scale.z, 1e-5f) << c.natural.x << "x" << c.natural.y;
    }
}

TEST_F(SpriteHelpersTest, FitSpriteInBoxScalesTheObjectAndRefitsOnChange) {
    GameObject& object = Sprited();
    auto& fit = object.AddComponent<FitSpriteInBox>();
    object.SetActive(true);
    fit.SetSprite(Picture(200, 100)); // 2 × 1 units
    EXPECT_EQ(object.transform().localScale(), Vector3(0.5f, 0.5f, 0.5f));
    fit.boxSize = {4, 4};
    // The sides now allow 4 ÷ 2 = 2 and 4 ÷ 1 = 4, and the smaller wins. The scales here are
    // powers of two, which floats hold exactly, so they can be compared with equality.
    Step();
    EXPECT_EQ(object.transform().localScale(), Vector3(2, 2, 2));
}

} // namespace
} // namespace Quillane
