/*
 * Checks what the SDL renderer puts on screen by drawing into a 64 x 64 offscreen output and
 * comparing pixels read back with colours worked out by hand. The base fixture opens a frame and
 * clears it to black before each test body, so a test can draw and read at once; tests about whole
 * frames call BeginFrame and EndFrame themselves. EndFrame's result tells whether the frame was
 * shown, and the later tests rely on it to check that unchanged frames are skipped and that frames
 * waiting for a picture are held. Parameterised cases cover tinting and clipping.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "OffscreenRenderer.h"
#include "platform/core/LogCapture.h"
#include "platform/render/Capture.h"

using namespace Quillane;
using Testing::PixelAt;
using Testing::Rgba;
using Testing::SolidTexture;

namespace {

// GoogleTest builds a new fixture object for each test and each parameter, so the clip stack,
// uploaded textures and shown frames of one test cannot reach another.
class SdlRendererTest : public testing::Test {
protected:
    Testing::OffscreenRenderer offscreen{64, 64};
    // A reference into offscreen, which therefore has to stay declared before it.
    SdlRenderer& r = *offscreen.renderer;

    void SetUp() override {
        r.BeginFrame();
        r.Clear(Color::Black);
    }
    // Each call reads the whole output back for a single pixel. Tests that look at many pixels of
    // one picture keep one ReadPixels result and use PixelAt on it instead.
    Rgba At(int x, int y) { return PixelAt(r.ReadPixels(), x, y); }
};

TEST_F(SdlRendererTest, OutputIsTheWindowSize) {
    EXPECT_EQ(r.outputWidth(), 64);
    EXPECT_EQ(r.outputHeight(), 64);
    EXPECT_EQ(At(10, 10), (Rgba{0, 0, 0, 255}));
}

// The expected colour is what remains after blending over the opaque black of SetUp, which is why
// its alpha is 255 even when the texel or the tint is translucent.
struct TintCase {
    const char* name;
    Rgba texel;
    Color tint;
    Rgba expected;
};

class Tint : public SdlRendererTest, public testing::WithParamInterface<TintCase> {};

// The quad covers 8 to 23 on both axes, so (16,16) lies well inside and (4,4) outside. The
// channels may differ by 2 because multiplying and blending round separately; the untouched black
// must match exactly.
TEST_P(Tint, TextureTimesTintBlendedOverBlack) {
    const TintCase& c = GetParam();
    r.DrawTexture(SolidTexture(4, 4, c.texel), Rect{8, 8, 16, 16}, c.tint);
    const Rgba p = At(16, 16);
    EXPECT_NEAR(p.r, c.expected.r, 2) << p;
    EXPECT_NEAR(p.g, c.expected.g, 2) << p;
    EXPECT_NEAR(p.b, c.expected.b, 2) << p;
    EXPECT_EQ(At(4, 4), (Rgba{0, 0, 0, 255})) << "outside the quad";
}

// Over black each channel is texel times tint times the resulting alpha. HalfAlphaTint gives 255 x
// 0.5 = 127.5, about 128, and HalfAlphaTexel gives 255 x 128/255 = 128. A tint with zero alpha
// must leave the black as it was, although its texel is opaque white.
INSTANTIATE_TEST_SUITE_P(
    Cases, Tint,
    testing::Values(TintCase{"Plain", {200, 100, 50, 255}, Color::White, {200, 100, 50, 255}},
                    TintCase{"HalfAlphaTint", {255, 0, 0, 255}, Color{1, 1, 1, 0.5f}, {128, 0, 0, 255}},
                    TintCase{"HalfAlphaTexel", {0, 255, 0, 128}, Color::White, {0, 128, 0, 255}},
                    TintCase{"ColourTint", {255, 255, 255, 255}, Color{0, 0.5f, 1, 1}, {0, 128, 255, 255}},
                    TintCase{"Invisible", {255, 255, 255, 255}, Color{1, 1, 1, 0}, {0, 0, 0, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

// Left column red, right column blue.
Texture LeftRedRightBlue() {
    return Texture::FromPixels(2, 1, {255, 0, 0, 255, 0, 0, 255, 255});
}

TEST_F(SdlRendererTest, MirroredCornersFlipTheImage) {
    Quad quad = Quad::FromRect(Rect{0, 0, 64, 64});
    // Corners run round the quad's outline, so these two swaps exchange left and right while top
    // stays top. The red texel then lands on the right, and x = 8 must read blue.
    std::swap(quad.corners[0], quad.corners[1]);
    std::swap(quad.corners[2], quad.corners[3]);
    Texture t = LeftRedRightBlue();
    // Without smoothing each of the two texels fills a flat 32-pixel half, so the exact
    // comparisons do not depend on how red and blue would mix between them.
    t.SetSmooth(false);
    r.DrawTexture(t, quad, Color::White);
    EXPECT_EQ(At(8, 32), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(At(56, 32), (Rgba{255, 0, 0, 255}));
}

TEST_F(SdlRendererTest, RotatedQuadCoversItsDiamond) {
    // A square turned 45° about (32,32): its corners touch the middle of each edge.
    const Quad quad{{Vector2{32, 2}, Vector2{62, 32}, Vector2{32, 62}, Vector2{2, 32}}};
    r.DrawTexture(SolidTexture(2, 2, {255, 255, 255, 255}), quad, Color::White);
    EXPECT_EQ(At(32, 32), (Rgba{255, 255, 255, 255}));
    // The diamond holds the points whose horizontal and vertical distances from (32,32) add up to
    // at most 30. For (4,4) they add up to 56, so a quad drawn as its bounding box would fail
    // here.
    EXPECT_EQ(At(4, 4), (Rgba{0, 0, 0, 255})) << "the square's own corner is cut off";
}

TEST_F(SdlRendererTest, UvRectShowsPartOfTheTexture) {
    Texture t = LeftRedRightBlue();
    Quad quad = Quad::FromRect(Rect{0, 0, 64, 64});
    // The uv rectangle is in fractions of the texture: starting at 0.5 with width 0.5 selects the
    // blue texel alone. If it were ignored, x = 4 would show red.
    quad.uv = Rect{0.5f, 0, 0.5f, 1};
    r.DrawTexture(t, quad, Color::White);
    EXPECT_EQ(At(4, 32), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(At(60, 32), (Rgba{0, 0, 255, 255}));
}

// The clips are pushed in order, so together they stand for one intersection. Points in inside
// must be painted and points in outside must keep the black background.
struct ClipCase {
    const char* name;
    std::vector<Rect> clips;
    std::vector<std::pair<int, int>> inside, outside;
};

class Clip : public SdlRendererTest, public testing::WithParamInterface<ClipCase> {};

TEST_P(Clip, DrawsOnlyInsideTheIntersection) {
    const ClipCase& c = GetParam();
    // The clips are not popped, as the renderer goes away with the fixture, and reading pixels
    // back is not limited by them.
    for (const Rect& clip : c.clips)
        r.PushClip(clip);
    // Three kinds of drawing cover the same area in white, so a leak from just one of them shows
    // at the outside points. The radius of 4 trims only the corners of the full output.
    r.FillRect(Rect{0, 0, 64, 64}, Color::White);
    r.FillRoundedRect(Rect{0, 0, 64, 64}, 4, Color::White);
    r.DrawTexture(SolidTexture(1, 1, {255, 255, 255, 255}), Rect{0, 0, 64, 64});
    for (auto [x, y] : c.inside)
        EXPECT_EQ(At(x, y), (Rgba{255, 255, 255, 255})) << x << "," << y;
    for (auto [x, y] : c.outside)
        EXPECT_EQ(At(x, y), (Rgba{0, 0, 0, 255})) << x << "," << y;
}

// A clip includes its first pixel and excludes its end: 10 + 20 = 30, so 29 is painted and 30 is
// not. The nested pair leaves 20 to 39. Clips that do not meet, or one of zero width, must let
// nothing through, not turn clipping off.
INSTANTIATE_TEST_SUITE_P(
    Cases, Clip,
    testing::Values(
        ClipCase{"One", {{10, 10, 20, 20}}, {{10, 10}, {29, 29}}, {{9, 10}, {30, 30}, {50, 50}}},
        ClipCase{"Nested", {{0, 0, 40, 40}, {20, 20, 40, 40}}, {{20, 20}, {39, 39}}, {{10, 10}, {45, 45}}},
        ClipCase{"Disjoint", {{0, 0, 10, 10}, {30, 30, 10, 10}}, {}, {{5, 5}, {35, 35}}},
        ClipCase{"Empty", {{10, 10, 0, 20}}, {}, {{10, 10}, {30, 30}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlRendererTest, PopClipRestoresTheOuterClip) {
    r.PushClip(Rect{0, 0, 32, 64});
    r.PushClip(Rect{0, 0, 0, 0});
    // Removing the empty clip must bring back the 32-pixel-wide one rather than the full output,
    // so the fill that follows reaches x = 16 but not x = 48.
    r.PopClip();
    r.FillRect(Rect{0, 0, 64, 64}, Color::White);
    r.PopClip();
    EXPECT_EQ(At(16, 16), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(At(48, 16), (Rgba{0, 0, 0, 255}));
    LogCapture log;
    // Both clips are gone by now; one pop too many is tolerated and leaves a message in the log.
    r.PopClip();
    EXPECT_TRUE(log.Contains("PopClip"));
}

TEST_F(SdlRendererTest, RoundedRectLeavesItsCornersOut) {
    r.FillRoundedRect(Rect{0, 0, 64, 64}, 16, Color::White);
    EXPECT_EQ(At(32, 32), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(At(32, 1), (Rgba{255, 255, 255, 255})) << "straight edge";
    // With radius 16 the corner's arc is centred on (16,16). The pixel at (1,1) is about 20 away
    // from there, so it stays black, and (62,62) is the same by symmetry.
    EXPECT_EQ(At(1, 1), (Rgba{0, 0, 0, 255})) << "rounded corner";
    EXPECT_EQ(At(62, 62), (Rgba{0, 0, 0, 255}));
}

TEST_F(SdlRendererTest, LineHasItsWidth) {
    // The width is centred on the line: 8 pixels around y = 32 cover 28 to 36, so 30 and 34 are
    // red while 40 is clear of it.
    r.DrawLine({0, 32}, {64, 32}, 8, Color::Red);
    EXPECT_EQ(At(32, 30), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(At(32, 34), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(At(32, 40), (Rgba{0, 0, 0, 255}));
}

TEST_F(SdlRendererTest, RenderTargetIsDrawnIntoThenDrawnLikeATexture) {
    const Texture target = Texture::CreateRenderTarget(16, 16);
    // From here outputWidth, Clear, FillRect and ReadPixels all apply to the 16 x 16 target
    // instead of the window.
    r.SetRenderTarget(target);
    EXPECT_EQ(r.outputWidth(), 16);
    // Clearing to transparent matters for the end of the test: the half that is not filled must
    // let the window's black through when the target is drawn.
    r.Clear(Color::Clear);
    r.FillRect(Rect{0, 0, 8, 16}, Color::Green);
    const Texture inside = r.ReadPixels();
    EXPECT_EQ(PixelAt(inside, 4, 4), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(inside, 12, 4).a, 0) << "the target keeps transparency";
    // An empty texture stands for the window's own output, so this ends drawing into the target.
    r.SetRenderTarget(Texture{});
    EXPECT_EQ(r.outputWidth(), 64);
    // The target is enlarged four times, so its green columns 0 to 7 cover 0 to 31 on screen: x =
    // 10 is green, and x = 50 shows the background.
    r.DrawTexture(target, Rect{0, 0, 64, 64});
    EXPECT_EQ(At(10, 32), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(At(50, 32), (Rgba{0, 0, 0, 255}));
}

TEST_F(SdlRendererTest, ChangedPixelsAreUploadedAgain) {
    Texture t = SolidTexture(1, 1, {255, 0, 0, 255});
    r.DrawTexture(t, Rect{0, 0, 64, 64});
    EXPECT_EQ(At(5, 5), (Rgba{255, 0, 0, 255}));
    // The texture keeps its identity and only its contents change. A renderer that looked up its
    // upload by texture alone would go on drawing red.
    t.UpdatePixels({0, 0, 255, 255});
    r.DrawTexture(t, Rect{0, 0, 64, 64});
    EXPECT_EQ(At(5, 5), (Rgba{0, 0, 255, 255}));
}

TEST_F(SdlRendererTest, UploadsAreFreedOnceTheTextureIsGone) {
    {
        const Texture t = SolidTexture(1, 1, {255, 0, 0, 255});
        r.DrawTexture(t, Rect{0, 0, 8, 8});
        EXPECT_EQ(r.uploadedTextureCount(), 1u);
        // The new frame does not draw the texture, yet the upload stays because t is still alive.
        // It is freed by the first BeginFrame after the last handle is gone, not at the moment the
        // handle goes.
        r.BeginFrame();
        EXPECT_EQ(r.uploadedTextureCount(), 1u) << "still held";
    }
    r.BeginFrame();
    EXPECT_EQ(r.uploadedTextureCount(), 0u);
}

TEST_F(SdlRendererTest, CaptureToPngRoundTrips) {
    r.FillRect(Rect{0, 0, 32, 64}, Color{1, 0.5f, 0, 1});
    r.FillRoundedRect(Rect{36, 8, 20, 40}, 6, Color::Blue);
    // Nothing is drawn between this capture and the PNG one, so both must hold the same bytes.
    const Texture frame = Capture::ToTexture(r);
    // The process id keeps test runs going on at the same time from writing to the same file.
    const auto path =
        std::filesystem::temp_directory_path() / ("quillane-capture-" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(Capture::ToPng(r, path));
    const Texture back = Texture::FromPngFile(path);
    // Removed before the assertions below, any of which may end the test early.
    std::filesystem::remove(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back.width(), 64);
    EXPECT_EQ(back.height(), 64);
    EXPECT_EQ(back.pixels(), frame.pixels());
    EXPECT_EQ(PixelAt(back, 10, 10), (Rgba{255, 128, 0, 255}));
}

TEST_F(SdlRendererTest, PresentedFrameCanStillBeRead) {
    // Headless screenshots are taken after the frame was shown.
    r.FillRect(Rect{0, 0, 64, 64}, Color::Red);
    r.EndFrame();
    EXPECT_EQ(At(32, 32), (Rgba{255, 0, 0, 255}));
}

TEST_F(SdlRendererTest, AFrameDrawingWhatIsOnScreenIsNotShownAgain) {
    Texture picture = SolidTexture(4, 4, {255, 0, 0, 255});
    // Draws one complete frame and returns whether it was shown. Only the rectangle and the
    // contents of picture vary between calls, so each expectation below comes down to a single
    // change.
    const auto frame = [&](Rect where) {
        r.BeginFrame();
        r.Clear(Color::Black);
        r.DrawTexture(picture, where);
        return r.EndFrame();
    };
    EXPECT_TRUE(frame({0, 0, 8, 8})) << "the first frame";
    EXPECT_FALSE(frame({0, 0, 8, 8})) << "the same drawing";
    EXPECT_EQ(At(4, 4), (Rgba{255, 0, 0, 255})) << "what is on screen stays";
    EXPECT_TRUE(frame({4, 0, 8, 8})) << "moved";
    EXPECT_EQ(At(10, 4), (Rgba{255, 0, 0, 255}));
    EXPECT_FALSE(frame({4, 0, 8, 8}));
    // The drawing commands equal those of the last frame; only the pixels differ. Comparing
    // commands without the texture's contents would wrongly skip this frame.
    picture.UpdatePixels(std::vector<std::uint8_t>(4 * 4 * 4, 255));
    EXPECT_TRUE(frame({4, 0, 8, 8})) << "the same texture with new pixels";
    EXPECT_EQ(At(10, 4), (Rgba{255, 255, 255, 255}));
    // Nothing about the drawing changes here, so only the invalidation can make the next frame
    // show.
    r.Invalidate();
    EXPECT_TRUE(frame({4, 0, 8, 8})) << "the window lost what it showed";
    const long long shown = r.shownFrameCount();
    EXPECT_FALSE(frame({4, 0, 8, 8}));
    EXPECT_EQ(r.shownFrameCount(), shown);
}

TEST_F(SdlRendererTest, PicturesWithinAPixelOfTheirSizeAreCopiedOnWholePixels) {
    // Alternating columns survive only a copy: any resize or half-pixel shift mixes them.
    std::vector<std::uint8_t> stripes;
    // Odd columns are red and even ones black. The width of 8 is even, so counting on through both
    // rows gives them the same pattern.
    for (int i = 0; i < 8 * 2; ++i)
        stripes.insert(stripes.end(), {std::uint8_t(i % 2 ? 255 : 0), 0, 0, 255});
    const Texture t = Texture::FromPixels(8, 2, stripes);
    // The position is rounded, so 10.2 and 9.8 both become 10, and the sizes are less than a pixel
    // away from 8 x 2. Each rectangle must therefore fill columns 10 to 17 exactly.
    for (const Rect& where :
         {Rect{10, 10, 8, 2}, Rect{10.2f, 9.8f, 8.4f, 2.3f}, Rect{10.3f, 10.2f, 7.5f, 1.6f}}) {
        r.Clear(Color::Black);
        r.DrawTexture(t, where);
        const Texture frame = r.ReadPixels();
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(PixelAt(frame, 10 + x, 10).r, x % 2 ? 255 : 0) << where.x << " column " << x;
        // Column 17 is red, so a picture stretched to 8.4 pixels would leave some red here.
        EXPECT_EQ(PixelAt(frame, 18, 10).r, 0) << where.x << " nothing beyond its size";
    }
}

TEST_F(SdlRendererTest, AClearCoveredByAnOpaqueBackgroundIsNotDrawnButOneLeftShowingIs) {
    const Texture background = SolidTexture(64, 64, {0, 0, 255, 255});
    // Without a shift the background hides the red clear completely. Shifted by one pixel it
    // leaves column 0 uncovered, and there the red has to appear, so a clear may be dropped only
    // when every pixel is covered.
    for (const float shift : {0.0f, 1.0f}) {
        r.BeginFrame();
        r.Clear(Color::Red);
        r.DrawTexture(background, Rect{shift, 0, 64, 64});
        r.EndFrame();
        EXPECT_EQ(At(32, 32), (Rgba{0, 0, 255, 255})) << shift;
        EXPECT_EQ(At(0, 5), shift == 0 ? (Rgba{0, 0, 255, 255}) : (Rgba{255, 0, 0, 255})) << shift;
    }
}

TEST_F(SdlRendererTest, OpaqueAndTranslucentPicturesKeepTheirColours) {
    // Opaque pictures are copied, the others blended, in the output's channel order: colours stay.
    r.Clear(Color{0, 0, 1, 1});
    r.DrawTexture(SolidTexture(4, 4, {200, 100, 50, 255}), Rect{0, 0, 4, 4});
    // Half of each colour is added to half of the blue behind it: red is 200 x 0.5 = 100 and blue
    // is 50 x 0.5 + 255 x 0.5 = 152.5, about 153.
    r.DrawTexture(SolidTexture(4, 4, {200, 100, 50, 255}), Rect{8, 0, 4, 4}, Color{1, 1, 1, 0.5f});
    r.DrawTexture(SolidTexture(4, 4, {255, 0, 0, 128}), Rect{16, 0, 4, 4});
    EXPECT_EQ(At(1, 1), (Rgba{200, 100, 50, 255}));
    const Rgba half = At(9, 1);
    EXPECT_NEAR(half.r, 100, 2);
    EXPECT_NEAR(half.b, 153, 2) << "blended over the blue";
    const Rgba translucent = At(17, 1);
    EXPECT_NEAR(translucent.r, 128, 2);
    EXPECT_NEAR(translucent.b, 127, 2);
}

// A window's renderer does not wait for pictures still being made: their frame is held (the screen
// keeps what it shows) until they are there, for HoldLimit at most.
class PicturesNotWaitedFor : public SdlRendererTest {
protected:
    // Waiting is turned off before SetUp opens the first frame, since constructors run ahead of
    // it.
    PicturesNotWaitedFor() { r.SetWaitForPictures(false); }
    ~PicturesNotWaitedFor() override { release.set_value(); } // the worker is never left blocked

    // A red texture its worker makes only once `release` is set.
    Texture Blocked() {
        // A promise hands out its future only once, so a test can call this a single time for each
        // promise. Sharing the future makes the lambda copyable.
        return Texture::Lazy(4, 4, [made = release.get_future().share()] {
            made.wait();
            // Sixteen opaque white texels, the colour looked for at (9,1) once the picture has
            // come.
            return std::vector<std::uint8_t>(4 * 4 * 4, 255);
        });
    }
    // The blue square tells whether this frame reached the screen, and the area at x = 8 tells
    // whether the picture was in it.
    bool Frame(const Texture& picture) {
        r.BeginFrame();
        r.Clear(Color::Black);
        r.FillRect(Rect{0, 0, 4, 4}, Color::Blue);
        r.DrawTexture(picture, Rect{8, 0, 4, 4});
        return r.EndFrame();
    }

    std::promise<void> release;
};

TEST_F(PicturesNotWaitedFor, AFrameWaitingForAPictureIsHeldUntilItComes) {
    // Gives the screen something to keep: the frame SetUp opened is completed in green, a colour
    // that the held frames never draw.
    r.FillRect(Rect{0, 0, 64, 64}, Color::Green);
    r.EndFrame();
    const Texture picture = Blocked();
    EXPECT_FALSE(Frame(picture));
    EXPECT_FALSE(Frame(picture));
    EXPECT_EQ(At(2, 2), (Rgba{0, 255, 0, 255})) << "the screen keeps what it showed";
    release.set_value();
    // Setting the promise only unblocks the worker. Without this wait the next frame could still
    // come too early and be held again.
    picture.Wait();
    EXPECT_TRUE(Frame(picture));
    EXPECT_EQ(At(2, 2), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(At(9, 1), (Rgba{255, 255, 255, 255}));
    // The fixture's destructor sets the promise too, and setting one twice throws. A test that
    // releases the picture itself has to leave a fresh promise behind.
    release = {};
}

TEST_F(PicturesNotWaitedFor, AFrameIsHeldForAMomentAtMost) {
    const Texture picture = Blocked();
    EXPECT_FALSE(Frame(picture));
    // The hold is a matter of time, not of the number of frames, so the test sleeps past the limit
    // with 20 ms to spare. The picture stays blocked throughout.
    std::this_thread::sleep_for(SdlRenderer::HoldLimit + std::chrono::milliseconds(20));
    EXPECT_TRUE(Frame(picture)) << "shown without the picture";
    EXPECT_EQ(At(2, 2), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(At(9, 1), (Rgba{0, 0, 0, 255}));
}

TEST_F(PicturesNotWaitedFor, AStillSvgPictureIsRasterizedOnlyAtItsDrawnSize) {
    const Texture picture =
        Texture::FromSvgData("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                             "<rect width='10' height='10' fill='red'/></svg>",
                             10);
    bool shown = false;
    // Frames are held while the raster is being made, so the same one is drawn again until it
    // shows. The count bounds the sleeping to 200 x 2 ms, and the assertion after the loop reports
    // a picture that never came.
    for (int i = 0; i < 200 && !shown; ++i) {
        r.BeginFrame();
        r.DrawTexture(picture, Rect{0, 0, 30, 30});
        shown = r.EndFrame();
        if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(shown);
    EXPECT_EQ(At(29, 29), (Rgba{255, 0, 0, 255}));
    EXPECT_FALSE(picture.ready()) << "never rasterized at its own size";
}

TEST_F(SdlRendererTest, WhatCannotBeSeenIsNotDrawn) {
    const Texture t = SolidTexture(1, 1, {255, 255, 255, 255});
    struct Case {
        Rect where;
        int calls;
    };
    // BeginFrame sets the count back to zero, so each case stands alone. The first two rectangles
    // lie wholly outside the output; the last two overlap an edge, as 60 + 10 passes 64 and -5 +
    // 10 reaches 5, and must still be drawn.
    for (const Case& c : {Case{{100, 0, 10, 10}, 0}, Case{{-20, -20, 10, 10}, 0}, Case{{60, 60, 10, 10}, 1},
                          Case{{-5, 30, 10, 10}, 1}}) {
        r.BeginFrame();
        r.DrawTexture(t, c.where);
        EXPECT_EQ(r.drawCallCount(), c.calls) << c.where.x << "," << c.where.y;
    }
    r.BeginFrame();
    r.PushClip(Rect{0, 0, 16, 16});
    r.DrawTexture(t, Rect{30, 30, 10, 10});
    EXPECT_EQ(r.drawCallCount(), 0) << "outside the clip";
    r.PopClip();
    r.DrawTexture(t, Rect{30, 30, 10, 10});
    // One rather than two: the draw rejected by the clip was not counted.
    EXPECT_EQ(r.drawCallCount(), 1);
}

TEST_F(SdlRendererTest, NonTargetTextureIsRefusedAsATarget) {
    LogCapture log;
    r.SetRenderTarget(SolidTexture(1, 1, {0, 0, 0, 255}));
    // The refused call leaves the window as the target, so later drawing still goes there.
    EXPECT_EQ(r.outputWidth(), 64);
    EXPECT_TRUE(log.Contains("not a render target"));
}

} // namespace
