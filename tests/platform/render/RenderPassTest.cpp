/*
 * Draws small scenes through the whole render pass and checks single pixels of the result. The
 * cases cover placement, sorting, slicing, tiling, culling, several cameras, render targets,
 * screen layers, text and drawing errors. Scenes come from the RenderPass fixture, where a world
 * point (x, y) falls on pixel (80 + 10x, 50 - 10y). Probes sit a little inside or outside an
 * expected edge, so a shape that is shifted or scaled wrongly changes colour there.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "RenderPassFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/render/Camera.h"
#include "platform/render/Capture.h"
#include "platform/render/QuadRenderer.h"
#include "platform/render/ScreenLayer.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

using namespace Quillane;
using namespace Quillane::Testing;

namespace {

TEST_F(RenderPass, SpriteCoversItsWorldSize) {
    MakeSprite("square", red, 2, {1, 1, 0}); // pixels 80..100 across, 30..50 down
    const Texture frame = Frame();
    EXPECT_EQ(PixelAt(frame, 81, 31), red);
    EXPECT_EQ(PixelAt(frame, 99, 49), red);
    EXPECT_EQ(PixelAt(frame, 79, 40), black);
    EXPECT_EQ(PixelAt(frame, 101, 40), black);
    EXPECT_EQ(PixelAt(frame, 90, 51), black);
    EXPECT_EQ(PixelAt(frame, 90, 29), black);
}

TEST_F(RenderPass, PivotIsThePointAtThePosition) {
    SpriteRenderer& sprite = MakeSprite("corner", red, 2);
    Sprite s = sprite.sprite();
    // Zero is the bottom left corner, so the sprite covers pixels 80..100 across and 30..50 down.
    // A centred one would cover 70..90 and 40..60, which the black probe at (75, 55) rules out.
    s.pivot = {0, 0};
    sprite.SetSprite(s);
    const Texture frame = Frame();
    EXPECT_EQ(PixelAt(frame, 85, 45), red) << "up and right of the origin";
    EXPECT_EQ(PixelAt(frame, 75, 55), black);
}

// One pair of overlapping sprites, where onTop is the colour expected in the middle. Red is
// created before blue, which matters when the sort values are equal.
struct SortCase {
    const char* name;
    std::string redLayer;
    int redOrder;
    float redZ;
    std::string blueLayer;
    int blueOrder;
    float blueZ;
    Rgba onTop;
};

// GoogleTest finds this overload by argument type and prints the case's name; without it a failure
// would show the struct as raw bytes.
void PrintTo(const SortCase& c, std::ostream* os) {
    *os << c.name;
}

// RenderPass already derives from testing::Test, so the parameter comes from the interface class
// alone; TestWithParam would bring in a second Test base.
class Sorting : public RenderPass, public testing::WithParamInterface<SortCase> {};

TEST_P(Sorting, OverlappingSpritesDrawInLayerThenOrderThenDepth) {
    // The list runs from back to front.
    SortingLayer::SetLayers({"Background", "Default", "Foreground"});
    const SortCase& c = GetParam();
    SpriteRenderer& r = MakeSprite("red", red, 2, {0, 0, c.redZ});
    r.SetSortingLayerName(c.redLayer);
    r.SetSortingOrder(c.redOrder);
    SpriteRenderer& b = MakeSprite("blue", blue, 2, {0, 0, c.blueZ});
    b.SetSortingLayerName(c.blueLayer);
    b.SetSortingOrder(c.blueOrder);
    EXPECT_EQ(At(80, 50), c.onTop);
    // The layers are set by a static call rather than on the fixture, so they are put back for
    // later tests. EXPECT does not leave the body, so this runs after a failed check too.
    SortingLayer::SetLayers({});
}

// Layer is compared first, so an order of 100 in Default stays below 0 in Foreground. In
// NearerZOnTop the camera at z -10 is 9 units from red and 11 from blue. With everything equal,
// blue wins because it was created later.
INSTANTIATE_TEST_SUITE_P(
    Cases, Sorting,
    testing::Values(SortCase{"HigherOrderOnTop", "Default", 2, 0, "Default", 1, 0, red},
                    SortCase{"NegativeOrder", "Default", -5, 0, "Default", -6, 0, red},
                    SortCase{"LayerBeatsOrder", "Foreground", 0, 0, "Default", 100, 0, red},
                    SortCase{"EarlierLayerBelow", "Default", 0, 0, "Background", 100, 0, red},
                    SortCase{"NearerZOnTop", "Default", 0, -1, "Default", 0, 1, red},
                    SortCase{"TieGoesToTheLaterOne", "Default", 0, 0, "Default", 0, 0, blue}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderPass, SortingGroupKeepsItsMembersTogether) {
    // The red sprite's own order is the lowest, but its group sorts above the blue sprite.
    GameObject& pea = GameObject::Create("pea");
    // The group's order of 5 stands in for the member's -100 against the outside sprite's 3. Once
    // the group is disabled, -100 counts again and blue covers red.
    SortingGroup& group = pea.AddComponent<SortingGroup>();
    group.SetSortingOrder(5);
    SpriteRenderer& inside = MakeSprite("inside", red);
    inside.SetSortingOrder(-100);
    inside.transform().SetParent(&pea.transform());
    MakeSprite("outside", blue).SetSortingOrder(3);
    EXPECT_EQ(At(80, 50), red);
    group.SetEnabled(false);
    EXPECT_EQ(At(80, 50), blue) << "a disabled group no longer sorts its members";
}

// Left half red, right half blue.
Texture Halves() {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            pixels.insert(pixels.end(),
                          {std::uint8_t(x < 5 ? 255 : 0), 0, std::uint8_t(x < 5 ? 0 : 255), 255});
    Texture t = Texture::FromPixels(10, 10, std::move(pixels));
    // Without smoothing the edge between the halves stays sharp and the probes read pure red or
    // blue.
    t.SetSmooth(false);
    return t;
}

TEST_F(RenderPass, FlipAndRotationTurnThePicture) {
    SpriteRenderer& sprite = MakeSprite("halves", red, 4);
    // 10 pixels at 2.5 per unit make 4 units, or screen pixels 60..100, so the probes at 70 and 90
    // are the middles of the two halves.
    sprite.SetSprite(Sprite::Create(Halves(), 2.5f));
    Texture frame = Frame();
    EXPECT_EQ(PixelAt(frame, 70, 50), red);
    EXPECT_EQ(PixelAt(frame, 90, 50), blue);
    sprite.SetFlipX(true);
    frame = Frame();
    EXPECT_EQ(PixelAt(frame, 70, 50), blue);
    EXPECT_EQ(PixelAt(frame, 90, 50), red);
    // The flip is undone first, so the result below comes from the rotation alone.
    sprite.SetFlipX(false);
    sprite.transform().SetRotation(90); // counter-clockwise: the right half goes up
    frame = Frame();
    EXPECT_EQ(PixelAt(frame, 80, 40), blue);
    EXPECT_EQ(PixelAt(frame, 80, 60), red);
}

TEST_F(RenderPass, TintAndAlphaApply) {
    SpriteRenderer& sprite = MakeSprite("white", {255, 255, 255, 255});
    sprite.SetColor(Color{0, 1, 0, 0.5f});
    const Rgba p = At(80, 50);
    // White times the tint is full green, and half alpha over black leaves 127.5; the tolerance
    // allows for rounding and blending.
    EXPECT_NEAR(p.g, 128, 2);
    EXPECT_EQ(p.r, 0);
    sprite.SetColor(Color{1, 1, 1, 0});
    EXPECT_EQ(At(80, 50), black);
}

TEST_F(RenderPass, SlicedSpriteKeepsItsBorders) {
    // 30 x 30 texture: a green frame 10 pixels thick around a red centre.
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const bool frame = x < 10 || x >= 20 || y < 10 || y >= 20;
            pixels.insert(pixels.end(),
                          {std::uint8_t(frame ? 0 : 255), std::uint8_t(frame ? 255 : 0), 0, 255});
        }
    Texture texture = Texture::FromPixels(30, 30, std::move(pixels));
    texture.SetSmooth(false);
    GameObject& object = GameObject::Create("pod");
    SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
    Sprite s = Sprite::Create(texture, 10); // 3 x 3 units, borders 1 unit
    // In texture pixels: 10 at 10 pixels per unit is 1 unit, which is 10 pixels on this screen.
    s.border = {10, 10, 10, 10};
    sprite.SetSprite(s);
    sprite.SetDrawMode(SpriteDrawMode::Sliced);
    sprite.SetSize({12, 4}); // pixels 20..140 across, 30..70 down
    // Bounds are in world units from the bottom left corner, with the 12 x 4 size centred on the
    // object.
    EXPECT_EQ(sprite.bounds(), (Rect{-6, -2, 12, 4}));
    const Texture frame = Frame();
    EXPECT_EQ(PixelAt(frame, 25, 50), green) << "left border, 10 px wide as in the texture";
    // Plain stretching would widen the left border to a third of 120 pixels, up to pixel 60, and
    // this probe would be green.
    EXPECT_EQ(PixelAt(frame, 32, 50), red) << "the stretched centre starts after it";
    EXPECT_EQ(PixelAt(frame, 135, 50), green);
    EXPECT_EQ(PixelAt(frame, 80, 35), green);
    EXPECT_EQ(PixelAt(frame, 80, 50), red);
    EXPECT_EQ(PixelAt(frame, 15, 50), black);
}

TEST_F(RenderPass, SvgSpriteIsRasterizedAtTheSizeItIsDrawn) {
    auto svg = SvgImage::FromData("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                                  "<rect width='10' height='10' fill='red'/></svg>");
    // The pointer is dereferenced further down, so a failed parse has to end the test here.
    ASSERT_TRUE(svg);
    GameObject& object = GameObject::Create("picture");
    object.AddComponent<SpriteRenderer>().SetSprite(Sprite::Create(svg, 2.5f)); // 4 units: 40 pixels
    const Texture frame = Frame();
    EXPECT_EQ(PixelAt(frame, 61, 31), red);
    EXPECT_EQ(PixelAt(frame, 59, 50), black);
    // Asks for the raster that suits the 40 drawn pixels. It may be up to 15 percent wider, but
    // not narrower, so it does not have to be enlarged.
    const Texture drawn = svg->ForWidth(40);
    EXPECT_GE(drawn.width(), 40);
    EXPECT_LE(drawn.width(), 46);
    // 4 units at half scale are 20 pixels on screen, and 23 is again that width plus 15 percent.
    object.transform().SetLocalScale({0.5f, 0.5f, 1});
    Frame();
    EXPECT_LE(svg->ForWidth(20).width(), 23) << "half the size, half the raster";
}

struct TilingCase {
    const char* name;
    // Scale is the number of repeats across the quad; offset shifts the picture by a fraction of
    // one repeat.
    Vector2 scale, offset;
    // Colours at four points across the middle of a 16-unit quad (x = -6, -2, 2, 6).
    std::array<Rgba, 4> across;
};

void PrintTo(const TilingCase& c, std::ostream* os) {
    *os << c.name;
}

class Tiling : public RenderPass, public testing::WithParamInterface<TilingCase> {};

TEST_P(Tiling, TextureRepeatsAndScrolls) {
    QuadRenderer& quad = GameObject::Create("background").AddComponent<QuadRenderer>();
    quad.transform().SetLocalScale({16, 10, 1});
    quad.SetTexture(Halves()); // left half red, right half blue
    quad.SetTextureScale(GetParam().scale);
    quad.SetTextureOffset(GetParam().offset);
    const Texture frame = Frame();
    // The columns of x = -6, -2, 2 and 6, for example 80 - 60 = 20.
    const int xs[4] = {20, 60, 100, 140};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(PixelAt(frame, xs[i], 50), GetParam().across[i]) << "point " << i;
}

// Across the quad the points lie at 0.125, 0.375, 0.625 and 0.875. Multiply by the scale, add the
// offset and keep the fraction: below 0.5 is red, above it blue. QuarterShifted gives 0.375,
// 0.625, 0.875 and 1.125, so red, blue, blue, red. A negative offset wraps the same way: 0.125 -
// 0.5 = -0.375 becomes 0.625, which is blue.
INSTANTIATE_TEST_SUITE_P(
    Cases, Tiling,
    testing::Values(TilingCase{"Once", {1, 1}, {0, 0}, {red, red, blue, blue}},
                    TilingCase{"Twice", {2, 1}, {0, 0}, {red, blue, red, blue}},
                    TilingCase{"HalfShifted", {1, 1}, {0.5f, 0}, {blue, blue, red, red}},
                    TilingCase{"QuarterShifted", {1, 1}, {0.25f, 0}, {red, blue, blue, red}},
                    TilingCase{"NegativeOffset", {1, 1}, {-0.5f, 0}, {blue, blue, red, red}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderPass, AbsurdTilingIsCapped) {
    QuadRenderer& quad = GameObject::Create("background").AddComponent<QuadRenderer>();
    quad.transform().SetLocalScale({16, 10, 1});
    quad.SetTexture(Halves());
    quad.SetTextureScale({1e9f, 1});
    Frame();
    // The call count belongs to SdlRenderer, so the cast relies on the headless platform drawing
    // with that class.
    auto& renderer = static_cast<SdlRenderer&>(platform.renderer());
    // A billion repeats must not turn into a billion draw calls. The check after it makes sure the
    // quad is still drawn rather than skipped.
    EXPECT_LE(renderer.drawCallCount(), QuadRenderer::MaxRepeats + 1);
    EXPECT_GT(renderer.drawCallCount(), 0);
}

TEST_F(RenderPass, CullingMaskHidesLayers) {
    SpriteRenderer& sprite = MakeSprite("hidden", red);
    sprite.gameObject().SetLayer(3);
    // One bit stands for one layer, so this mask shows every layer but number 3.
    camera.SetCullingMask(~(1u << 3));
    EXPECT_EQ(At(80, 50), black);
    camera.SetCullingMask(~0u);
    EXPECT_EQ(At(80, 50), red);
}

TEST_F(RenderPass, InactiveAndDisabledRenderersAreNotDrawn) {
    SpriteRenderer& sprite = MakeSprite("s", red);
    sprite.SetEnabled(false);
    EXPECT_EQ(At(80, 50), black);
    // Enabled again, so the next black pixel is due to the inactive object alone.
    sprite.SetEnabled(true);
    sprite.gameObject().SetActive(false);
    EXPECT_EQ(At(80, 50), black);
    // A black pixel could also come from something drawn invisibly; the count shows that nothing
    // was drawn at all.
    EXPECT_EQ(platform.renderSystem().lastDrawCount(), 0);
}

TEST_F(RenderPass, CamerasDrawInDepthOrderInTheirViewports) {
    // Each half is 80 x 100 pixels, still 10 per unit, and its camera's position falls on its
    // centre: column 40 on the left and 120 on the right.
    camera.SetRect({0, 0, 0.5f, 1}); // left half
    GameObject& second = GameObject::Create("right camera");
    second.transform().SetPosition({100, 0, -10});
    Camera& right = second.AddComponent<Camera>();
    right.SetRect({0.5f, 0, 0.5f, 1});
    right.SetBackgroundColor(Color::Blue);
    right.SetDepth(1);
    MakeSprite("at origin", red);
    const Texture frame = Frame();
    EXPECT_EQ(PixelAt(frame, 40, 50), red) << "centre of the left viewport";
    EXPECT_EQ(PixelAt(frame, 120, 50), blue) << "the right camera looks elsewhere";
    // The right camera clears to blue after the left one has drawn; black here shows that its
    // clear stays inside its own viewport.
    EXPECT_EQ(PixelAt(frame, 5, 5), black);
}

// Draws a green 8 x 8 pixel square into the target of the camera it is given. The tests set that
// camera after adding the component.
class TargetLayer : public ScreenLayer {
public:
    Camera* camera = nullptr;
    int sortingOrder() const override { return 0; }
    Camera* targetCamera() const override { return camera; }
    void DrawScreen(RenderContext& context) override {
        context.renderer.FillRect({0, 0, 8, 8}, Color::Green);
    }
};

// A camera filming far to the right into a 40 x 25 texture, on a blue ground.
Camera& MakeCardCamera(const Texture& target) {
    GameObject& filming = GameObject::Create("card camera");
    // At x = 100 it is far outside the main view, which spans -8..8, so its subjects reach the
    // screen through the target texture.
    filming.transform().SetPosition({100, 0, -10});
    Camera& card = filming.AddComponent<Camera>();
    card.SetTargetTexture(target);
    card.SetBackgroundColor(Color::Blue);
    return card;
}

TEST_F(RenderPass, CameraWithATargetDrawsIntoItFirst) {
    // A second camera films a red square far away into a 40 x 25 texture; a quad on screen shows it.
    const Texture target = Texture::CreateRenderTarget(40, 25);
    // 25 pixels for 10 units make 2.5 per unit, so the 2-unit square below covers 5 pixels around
    // the card's middle.
    Camera& card = MakeCardCamera(target);
    EXPECT_EQ(card.pixelWidth(), 40);
    MakeSprite("far", red, 2, {100, 0, 0});
    TargetLayer& layer = GameObject::Create("card canvas").AddComponent<TargetLayer>();
    layer.camera = &card;
    QuadRenderer& screen = GameObject::Create("screen").AddComponent<QuadRenderer>();
    screen.transform().SetLocalScale({16, 10, 1});
    screen.SetTexture(target);

    // A single frame has to be enough: if the screen were drawn before the card, the quad would
    // not yet show this frame's card.
    const Texture frame = Frame();
    EXPECT_EQ(PixelAt(frame, 80, 50), red) << "the card's middle, shown on screen";
    EXPECT_EQ(PixelAt(frame, 150, 90), blue) << "the card's background";
    // The card is enlarged four times, from 40 to 160 pixels, so the 8-pixel square covers 32
    // pixels of the screen.
    EXPECT_EQ(PixelAt(frame, 2, 2), green) << "the layer went into the card (scaled up)";
    const Texture cardPixels = Capture::RenderTargetToTexture(platform.renderer(), target);
    EXPECT_EQ(cardPixels.width(), 40);
    EXPECT_EQ(PixelAt(cardPixels, 20, 12), red);
    EXPECT_EQ(PixelAt(cardPixels, 1, 1), green);
    LogCapture log;
    // A plain texture cannot be drawn into, so the setter leaves the earlier target in place.
    card.SetTargetTexture(SolidTexture(1, 1, red));
    EXPECT_EQ(card.targetTexture(), target) << "only render targets are taken";
}

TEST_F(RenderPass, ADisabledCardCameraDrawsOnlyWhenAsked) {
    // A video card: its camera is off, so frames leave its target alone; each card is drawn on demand.
    const Texture target = Texture::CreateRenderTarget(40, 25);
    Camera& card = MakeCardCamera(target);
    card.SetEnabled(false);
    SpriteRenderer& subject = MakeSprite("far", red, 2, {100, 0, 0});
    TargetLayer& layer = GameObject::Create("card canvas").AddComponent<TargetLayer>();
    layer.camera = &card;

    // The layer belongs to a camera that is off, and it must not fall back to the screen instead.
    EXPECT_NE(PixelAt(Frame(), 2, 2), green) << "the card's layer stays off the screen";
    ASSERT_TRUE(platform.renderSystem().RenderToTarget(card));
    Texture pixels = Capture::RenderTargetToTexture(platform.renderer(), target);
    EXPECT_EQ(PixelAt(pixels, 20, 12), red);
    EXPECT_EQ(PixelAt(pixels, 1, 1), green);
    // With the subject gone a redraw would turn the middle blue, so red after the next frame
    // proves that the old picture was kept.
    subject.gameObject().SetActive(false);
    Frame();
    pixels = Capture::RenderTargetToTexture(platform.renderer(), target);
    EXPECT_EQ(PixelAt(pixels, 20, 12), red) << "a frame does not draw the card again";
    ASSERT_TRUE(platform.renderSystem().RenderToTarget(card));
    EXPECT_EQ(PixelAt(Capture::RenderTargetToTexture(platform.renderer(), target), 20, 12), blue)
        << "drawn again on demand, without the subject";

    LogCapture log;
    EXPECT_FALSE(platform.renderSystem().RenderToTarget(camera)) << "the screen camera has no target";
    EXPECT_TRUE(log.Contains("no target"));
}

TEST_F(RenderPass, NoCameraClearsToBlack) {
    camera.gameObject().SetActive(false);
    MakeSprite("s", red);
    EXPECT_EQ(At(80, 50), black);
}

// Fills one rectangle, given in output pixels, at a chosen order. It names no target camera, so it
// draws on the screen.
class FillLayer : public ScreenLayer {
public:
    FillLayer(int order, Rect rect, Color colour) : _order(order), _rect(rect), _colour(colour) {}
    int sortingOrder() const override { return _order; }
    void DrawScreen(RenderContext& context) override { context.renderer.FillRect(_rect, _colour); }

private:
    int _order;
    Rect _rect;
    Color _colour;
};

TEST_F(RenderPass, ScreenLayersDrawOverTheWorldInTheirOrder) {
    SpriteRenderer& sprite = MakeSprite("s", red, 4);
    // Far above the layers' 1 and 2, to show that sprite order does not compete with screen
    // layers.
    sprite.SetSortingOrder(1000);
    // Created before the bottom layer, so creation order would hide it; its order of 2 has to
    // bring it to the front.
    GameObject::Create("top").AddComponent<FillLayer>(2, Rect{75, 45, 10, 10}, Color::Green);
    GameObject::Create("bottom").AddComponent<FillLayer>(1, Rect{70, 40, 20, 20}, Color::Blue);
    const Texture frame = Frame();
    // The rectangles are nested: (80, 50) lies in all three, (72, 42) in blue and red, and (64,
    // 50) in red alone.
    EXPECT_EQ(PixelAt(frame, 80, 50), green);
    EXPECT_EQ(PixelAt(frame, 72, 42), blue);
    EXPECT_EQ(PixelAt(frame, 64, 50), red);
}

// Throws from Draw to stand for a renderer that fails in the middle of a frame.
class Broken : public Renderer {
public:
    void Draw(RenderContext&, const CameraView&) override { throw std::runtime_error("no picture"); }
};

TEST_F(RenderPass, ADrawingErrorIsLoggedAndTheFrameGoesOn) {
    GameObject::Create("broken").AddComponent<Broken>();
    // The higher order places it after the broken renderer, so a red pixel shows that the pass
    // went on past the exception.
    MakeSprite("fine", red).SetSortingOrder(1);
    LogCapture log;
    EXPECT_EQ(At(80, 50), red);
    // The log line joins the object's name with the exception's text.
    EXPECT_TRUE(log.Contains("broken failed to draw: no picture"));
}

TEST_F(RenderPass, TextMeshDrawsAtItsAnchor) {
    GameObject& object = GameObject::Create("grapheme");
    TextMesh& text = object.AddComponent<TextMesh>();
    text.SetText("ch");
    text.SetCharacterSize(3);
    text.SetColor(Color::White);
    // Tells whether a pixel brighter than half red lies in the box; x1 and y1 are excluded. The
    // text is white on black, so this finds glyphs without depending on their exact shape.
    auto inkIn = [](const Texture& frame, int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (frame.GetPixel(x, y).r > 0.5f) return true;
        return false;
    };
    Texture frame = Frame();
    EXPECT_TRUE(inkIn(frame, 70, 40, 90, 60)) << "centred on its position";
    EXPECT_FALSE(inkIn(frame, 0, 0, 50, 100));
    // The text's upper left corner now sits on the position, pixel (80, 50), so the columns left
    // of 80 must stay empty.
    text.SetAnchor(TextAnchor::UpperLeft);
    frame = Frame();
    EXPECT_TRUE(inkIn(frame, 80, 50, 120, 90)) << "hangs right and below its position";
    EXPECT_FALSE(inkIn(frame, 0, 0, 79, 100));
    text.SetColor(Color{1, 1, 1, 0});
    EXPECT_FALSE(inkIn(Frame(), 0, 0, 160, 100));
}

// Nearby sizes share one raster size, and the steps are fine enough to stay within 6 percent, so
// 32 may give 30.08 to 33.92. Zero gives the same result as 4, and a huge request stays at or
// below 540.
TEST(TextMesh, RasterSizesComeInSteps) {
    EXPECT_EQ(TextMesh::RasterSize(32), TextMesh::RasterSize(32.4f));
    EXPECT_NEAR(TextMesh::RasterSize(32), 32, 32 * 0.06);
    EXPECT_NEAR(TextMesh::RasterSize(100), 100, 100 * 0.06);
    EXPECT_EQ(TextMesh::RasterSize(0), TextMesh::RasterSize(4));
    EXPECT_LE(TextMesh::RasterSize(1e6f), 540);
}

TEST_F(RenderPass, ScreenCaptureReadsTheFrameJustDrawn) {
    MakeSprite("s", red);
    // The capture takes no renderer argument and reads what was last drawn, so a frame has to be
    // stepped first.
    platform.Step();
    const Texture shot = Capture::ScreenToTexture();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot.width(), 160);
    EXPECT_EQ(PixelAt(shot, 80, 50), red);
}

} // namespace
