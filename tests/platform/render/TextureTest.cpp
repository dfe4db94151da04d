/*
 * Checks images from the moment they are made to the moment their pixels are read: from SVG, PNG,
 * raw bytes or a function run later. Most tests build a small picture, then compare its size and
 * single pixels with values worked out by hand. Further tests cover SVG documents that keep
 * rasters for several widths, and loading by resource path, which needs the root and the loaders
 * set up first. Bad input is expected to give an empty result rather than an exception.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "OffscreenRenderer.h"
#include "platform/core/LogCapture.h"
#include "platform/io/Resources.h"
#include "platform/render/RenderResources.h"
#include "platform/render/Sprite.h"
#include "platform/render/SvgImage.h"
#include "platform/render/Texture.h"

using namespace Quillane;
using Testing::PixelAt;
using Testing::Rgba;

namespace {

// 100 x 50 document: left half one colour, right half another.
std::string TwoHalves(const std::string& left, const std::string& right, const std::string& size) {
    // The size attributes are passed in as text so that the same picture can state its size by
    // width and height or by a viewBox alone.
    return "<svg xmlns='http://www.w3.org/2000/svg' " + size + ">" +
           "<rect x='0' y='0' width='50' height='50' " + left +
           "/><rect x='50' y='0' width='50' height='50' " + right + "/></svg>";
}

struct SizeCase {
    const char* name;
    std::string documentSize;
    // Zero for one side means it follows from the other by the document's aspect; zero for both
    // means the natural size.
    int askedWidth, askedHeight;
    int width, height;
};

class SvgSize : public testing::TestWithParam<SizeCase> {};

TEST_P(SvgSize, RasterizesAtTheAskedSizeKeepingAspectForAZeroSide) {
    const SizeCase& c = GetParam();
    const Texture t = Texture::FromSvgData(TwoHalves("fill='red'", "fill='blue'", c.documentSize),
                                           c.askedWidth, c.askedHeight);
    ASSERT_TRUE(t);
    EXPECT_EQ(t.width(), c.width);
    EXPECT_EQ(t.height(), c.height);
    EXPECT_EQ(t.pixels().size(), static_cast<std::size_t>(c.width * c.height * 4));
}

// Asking for height 60 of a 100 x 50 document scales by 1.2 and gives width 120. When both sides
// are given they are taken as they are, so 64 x 64 stretches the picture. With only a viewBox, its
// 100 x 50 serves for the aspect.
INSTANTIATE_TEST_SUITE_P(Cases, SvgSize,
                         testing::Values(SizeCase{"Natural", "width='100' height='50'", 0, 0, 100, 50},
                                         SizeCase{"WidthOnly", "width='100' height='50'", 200, 0, 200, 100},
                                         SizeCase{"HeightOnly", "width='100' height='50'", 0, 60, 120, 60},
                                         SizeCase{"Both", "width='100' height='50'", 64, 64, 64, 64},
                                         SizeCase{"ViewBoxOnly", "viewBox='0 0 100 50'", 50, 0, 50, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ColourCase {
    const char* name;
    std::string fill;
    Rgba expected;
    int tolerance; // un-premultiplying a faint pixel cannot be exact
};

class SvgColour : public testing::TestWithParam<ColourCase> {};

// Cairo premultiplies: half-transparent red must come out as (255,0,0,128), not (128,0,0,128).
TEST_P(SvgColour, PixelsAreStraightAlpha) {
    const ColourCase& c = GetParam();
    const Texture t =
        Texture::FromSvgData(TwoHalves(c.fill, "fill='none'", "width='100' height='50'"), 100, 50);
    ASSERT_TRUE(t);
    const Rgba p = PixelAt(t, 25, 25);
    EXPECT_NEAR(p.r, c.expected.r, c.tolerance) << p;
    EXPECT_NEAR(p.g, c.expected.g, c.tolerance) << p;
    EXPECT_NEAR(p.b, c.expected.b, c.tolerance) << p;
    EXPECT_NEAR(p.a, c.expected.a, 1) << p;
    EXPECT_EQ(PixelAt(t, 75, 25), (Rgba{0, 0, 0, 0})) << "outside any shape is transparent";
}

// FaintYellow shows why a tolerance is needed: alpha is 0.2 x 255 = 51, green is stored as 208 x
// 0.2, about 42, and dividing back gives 42 x 255 / 51 = 210 instead of 208.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgColour,
    testing::Values(ColourCase{"Opaque", "fill='#3080c0'", {0x30, 0x80, 0xc0, 255}, 0},
                    ColourCase{"HalfRed", "fill='red' fill-opacity='0.5'", {255, 0, 0, 128}, 1},
                    ColourCase{"FaintYellow", "fill='#ffd000' opacity='0.2'", {255, 208, 0, 51}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Texture, BadInputGivesAnEmptyTextureAndAnError) {
    LogCapture log;
    EXPECT_FALSE(Texture::FromSvgData("<svg", 10, 10));
    EXPECT_FALSE(Texture::FromSvgData("<svg xmlns='http://www.w3.org/2000/svg'/>", 10, 10))
        << "no size at all";
    EXPECT_FALSE(Texture::FromSvgFile("/nonexistent/picture.svg", 10, 10));
    EXPECT_FALSE(Texture::FromPngFile("/nonexistent/picture.png"));
    // A 2 x 2 image needs 16 bytes, so 15 must be refused rather than read past the end.
    EXPECT_FALSE(Texture::FromPixels(2, 2, std::vector<std::uint8_t>(15)));
    EXPECT_FALSE(Texture::FromPixels(0, 2, {}));
    EXPECT_TRUE(log.Contains("/nonexistent/picture.png"));
    // Reading a pixel of an empty texture is allowed and gives transparent.
    EXPECT_EQ(Texture{}.GetPixel(0, 0), Color::Clear);
}

TEST(Texture, PngRoundTripKeepsEveryByteIncludingAlpha) {
    // The four alphas are opaque, half, the faintest above zero, and fully transparent.
    const std::vector<std::uint8_t> pixels{255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 1, 10, 20, 30, 0};
    const Texture t = Texture::FromPixels(2, 2, pixels);
    const auto path =
        std::filesystem::temp_directory_path() / ("quillane-texture-" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(t.SavePng(path));
    const Texture back = Texture::FromPngFile(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back.width(), 2);
    EXPECT_EQ(back.height(), 2);
    // A fully transparent pixel may lose its colour; compare the others exactly.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(back.pixels()[i], pixels[i]) << "byte " << i;
    // Byte 15 is the last pixel's alpha, which has to stay zero even if its colour is lost.
    EXPECT_EQ(back.pixels()[15], 0);
}

TEST(Texture, CopiesShareTheImageAndSeeUpdates) {
    Texture a = Testing::SolidTexture(1, 1, {1, 2, 3, 4});
    // Copying a texture copies a handle. The update made through a must show in b, and the higher
    // version lets a holder notice that the pixels changed.
    const Texture b = a;
    const auto version = b.version();
    a.UpdatePixels({9, 8, 7, 6});
    EXPECT_EQ(PixelAt(b, 0, 0), (Rgba{9, 8, 7, 6}));
    EXPECT_GT(b.version(), version);
    EXPECT_EQ(a, b);
    // Equal pixels do not make two textures the same one: each image made separately has its own
    // id.
    EXPECT_NE(a.id(), Testing::SolidTexture(1, 1, {1, 2, 3, 4}).id());
}

} // namespace

namespace {

// A lazy texture's pixels: made on a worker once requested, at once when read first; a wrong size
// (a picture that could not be made) leaves it transparent.
TEST(Texture, LazyPixelsComeWhenRequestedOrRead) {
    const auto red = [] {
        std::vector<std::uint8_t> rgba;
        for (int i = 0; i < 4; ++i)
            rgba.insert(rgba.end(), {255, 0, 0, 255});
        return rgba;
    };
    const Texture read = Texture::Lazy(2, 2, red);
    // Creating the texture does not run the function; reading a pixel below does, without any
    // Request.
    EXPECT_FALSE(read.ready());
    EXPECT_EQ(PixelAt(read, 1, 1), (Rgba{255, 0, 0, 255})) << "made on reading";
    EXPECT_TRUE(read.ready());

    const Texture requested = Texture::Lazy(2, 2, red);
    requested.Request();
    // Request only starts the work, so the test waits before asking whether the pixels are ready.
    requested.Wait();
    EXPECT_TRUE(requested.ready());
    EXPECT_EQ(PixelAt(requested, 0, 0), (Rgba{255, 0, 0, 255}));

    // Three bytes instead of the 16 that 2 x 2 needs. The texture keeps its size and reads as
    // zeros, so code that draws it needs no special case.
    const Texture failed = Texture::Lazy(2, 2, [] { return std::vector<std::uint8_t>(3); });
    failed.Request();
    EXPECT_EQ(failed.pixels(), std::vector<std::uint8_t>(16, 0));
}

TEST(SvgImage, StepsCoverTheWantedWidthWithinFifteenPercent) {
    int previous = 0;
    for (float wanted : {1.0f, 7.0f, 40.0f, 41.0f, 100.0f, 333.3f, 1280.0f}) {
        const int step = SvgImage::StepWidth(wanted);
        EXPECT_GE(step, wanted);
        // The extra 1 leaves room for rounding at small widths: for 7 the bound is 8.05 rounded up
        // to 9, plus 1, so any step from 7 to 10 passes.
        EXPECT_LE(step, std::ceil(wanted * 1.15f) + 1) << wanted;
        // Steps must not shrink as the wanted width grows.
        EXPECT_GE(step, previous);
        previous = step;
    }
    EXPECT_EQ(SvgImage::StepWidth(40), SvgImage::StepWidth(41)) << "a small change of size keeps the raster";
}

TEST(SvgImage, RastersAreMadeOnceAndTheLastFewKept) {
    auto svg = SvgImage::FromData(TwoHalves("fill='red'", "fill='blue'", "width='100' height='50'"));
    ASSERT_TRUE(svg);
    EXPECT_EQ(svg->width(), 100);
    EXPECT_EQ(svg->height(), 50);
    const Texture small = svg->ForWidth(30);
    EXPECT_GE(small.width(), 30);
    // The document is twice as wide as high, and an odd width rounds the height up: 31 would give
    // 16.
    EXPECT_EQ(small.height(), (small.width() + 1) / 2);
    EXPECT_EQ(svg->ForWidth(30), small);
    // These widths are more than 15 percent apart, so each needs a raster of its own and together
    // they push out the one for 30. As small still holds the old texture, the new one must differ
    // from it.
    for (float w : {200.0f, 300.0f, 400.0f, 500.0f})
        svg->ForWidth(w);
    EXPECT_NE(svg->ForWidth(30), small) << "dropped after four other sizes";
}

TEST(SvgImage, UnreadableDocumentGivesNothing) {
    LogCapture log;
    EXPECT_EQ(SvgImage::FromData("not svg"), nullptr);
    EXPECT_EQ(SvgImage::FromFile("/nonexistent/a.svg"), nullptr);
    EXPECT_TRUE(log.Contains("/nonexistent/a.svg"));
    // A null image gives a null sprite, so the result of a failed load can be passed straight on.
    EXPECT_FALSE(Sprite::Create(std::shared_ptr<SvgImage>{}));
}

} // namespace

namespace {

TEST(RenderResources, LoadsTexturesSpritesAndSvgByResourcePath) {
    const auto root =
        std::filesystem::temp_directory_path() / ("quillane-resources-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "Pictures");
    {
        // The unnamed stream closes at the end of its statement, so the file is complete on disk
        // before anything loads it.
        std::ofstream(root / "Pictures" / "sun.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='200' "
                                                        "height='100'><rect width='200' height='100' "
                                                        "fill='yellow'/></svg>";
    }
    ASSERT_TRUE(Testing::SolidTexture(4, 2, {0, 0, 255, 255}).SavePng(root / "Pictures" / "sea.png"));
    // The paths passed to Load are relative to this root and carry no extension. The loaders are
    // registered before the first Load because they are what turns a path into each type.
    Resources::SetRoot(root);
    RenderResources::RegisterLoaders();

    const auto sun = Resources::Load<Sprite>("Pictures/sun");
    ASSERT_TRUE(sun);
    EXPECT_TRUE(sun->svg) << "drawn at the size it covers";
    // The document is 200 x 100 pixels, which at 100 pixels per unit makes 2 x 1 units.
    EXPECT_EQ(sun->size(), (Vector2{2, 1})) << "100 pixels per unit";
    const auto sea = Resources::Load<Texture>("Pictures/sea");
    ASSERT_TRUE(sea);
    EXPECT_EQ(sea->width(), 4);
    // A sprite made from a PNG has no vector document, and that is how it differs from the one
    // loaded from the SVG.
    EXPECT_EQ(Resources::Load<Sprite>("Pictures/sea")->svg, nullptr);
    // The path loaded as a sprite above also works for another type: what is built depends on the
    // type asked for.
    EXPECT_EQ(Resources::Load<SvgImage>("Pictures/sun")->width(), 200);
    LogCapture log;
    EXPECT_EQ(Resources::Load<Sprite>("Pictures/moon"), nullptr);
    std::filesystem::remove_all(root);
}

} // namespace
