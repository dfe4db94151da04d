/*
 * Checks how an Image works out the rectangle it draws in and the size it asks for. Parameterised
 * cases fit textures of different shapes into one 200 x 100 box, and a single test covers the
 * sizes taken from the picture's pixels.
 */
#include "GuiFixture.h"

namespace Quillane {
namespace {

struct AspectCase {
    std::string name;
    int textureWidth, textureHeight;
    Vector2 pivot;
    Rect expected; // local, in a 200 x 100 rectangle
};

class ImagePreserveAspect : public GuiFixture, public testing::WithParamInterface<AspectCase> {};

TEST_P(ImagePreserveAspect, FitsThePictureInsideByThePivot) {
    auto& c = GetParam();
    auto& image = Add<Image>(root(), "image", {0, 0, 200, 100});
    image.rectTransform().SetPivot(c.pivot);
    image.SetSprite(
        Texture::FromPixels(c.textureWidth, c.textureHeight,
                            std::vector<std::uint8_t>(size_t(c.textureWidth * c.textureHeight * 4), 255)));
    image.SetPreserveAspect(true);
    Rect r = image.DrawRect();
    Rect full = image.rectTransform().rect();
    // Local coordinates shift with the pivot, so the box's own corner is subtracted and the
    // expected x and y count from there.
    EXPECT_NEAR(r.x - full.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(r.y - full.y, c.expected.y, 1e-3f);
    EXPECT_NEAR(r.width, c.expected.width, 1e-3f);
    EXPECT_NEAR(r.height, c.expected.height, 1e-3f);
}

// The smaller of the two ratios sets the scale and the pivot shares out the spare room: 40 x 10
// grows by 5 to 200 x 50, and pivot y 1 leaves all 50 spare units below it.
INSTANTIATE_TEST_SUITE_P(Cases, ImagePreserveAspect,
                         testing::Values(AspectCase{"SquareCentred", 10, 10, {.5f, .5f}, {50, 0, 100, 100}},
                                         AspectCase{"SquareLeft", 10, 10, {0, .5f}, {0, 0, 100, 100}},
                                         AspectCase{"WideAtTheTop", 40, 10, {.5f, 1}, {0, 50, 200, 50}},
                                         AspectCase{"SameShape", 20, 10, {.5f, .5f}, {0, 0, 200, 100}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(GuiFixture, NativeSizeAndPreferredSizeAreThePicturesPixels) {
    auto& image = Add<Image>(root(), "image", {0, 0, 10, 10});
    // With no sprite there is no picture to measure.
    EXPECT_EQ(image.preferredSize(0), 0);
    image.SetSprite(Texture::FromPixels(64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 255)));
    image.SetNativeSize();
    EXPECT_EQ(image.rectTransform().size(), (Vector2{64, 32}));
    EXPECT_EQ(image.preferredSize(1), 32);
}

} // namespace
} // namespace Quillane
