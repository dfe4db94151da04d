/*
 * Checks the helpers that size a rect from its parent, its anchors or an aspect ratio, and those
 * that count its corners on the screen. Each test makes its rects through the fixture, sets
 * anchors and size, calls a helper and compares the resulting size or count with one worked out by
 * hand.
 */
#include "ui/RectTransformExtensions.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/gui/RectTransform.h"

#include <gtest/gtest.h>

namespace Quillane {
namespace {

namespace R = RectTransformExtensions;

class RectTest : public ::testing::Test {
protected:
    RectTransform& Make(const char* name, Transform* parent = nullptr) {
        auto& rect =
            static_cast<RectTransform&>(GameObject::CreateWithTransform<RectTransform>(name).transform());
        if (parent) rect.SetParent(parent, false);
        return rect;
    }
    Engine engine; // 1280 × 800
};

TEST_F(RectTest, FitInParentFitsInsideOrCovers) {
    RectTransform& parent = Make("Parent");
    parent.SetSizeDelta({400, 200});
    RectTransform& child = Make("Child", &parent);
    // The parent's aspect is 2. An aspect of 4 fitted inside takes the width of 400 and is 400 ÷ 4
    // = 100 high; covering, it takes the height of 200 and is 200 × 4 = 800 wide.
    const struct {
        float aspect;
        bool envelope;
        Vector2 size;
    } cases[] = {
        {1.0f, false, {200, 200}},                            // square inside a wide parent: the height rules
        {1.0f, true, {400, 400}},                             // covering it: the width rules
        {4.0f, false, {400, 100}},                            // wider than the parent: the width rules
        {4.0f, true, {800, 200}},  {2.0f, false, {400, 200}}, // same shape: fills it either way
        {2.0f, true, {400, 200}},
    };
    // The same child goes through all the cases, so each fit has to replace the size left by the
    // one before.
    for (const auto& c : cases) {
        R::FitInParent(child, c.aspect, c.envelope);
        EXPECT_NEAR(child.size().x, c.size.x, 1e-3f) << c.aspect << " " << c.envelope;
        EXPECT_NEAR(child.size().y, c.size.y, 1e-3f) << c.aspect << " " << c.envelope;
        EXPECT_EQ(child.anchoredPosition(), Vector2(0, 0));
    }
}

TEST_F(RectTest, SizeHelpersFollowTheAnchors) {
    RectTransform& parent = Make("Parent");
    parent.SetSizeDelta({400, 200});
    RectTransform& child = Make("Child", &parent);
    // The anchors span half the parent's width and all its height, 200 × 200, and the size delta
    // is added to that: 300 needs 100 more, 150 needs -50.
    child.SetAnchors({0.25f, 0}, {0.75f, 1});
    EXPECT_EQ(R::GetParentSize(child), Vector2(400, 200));
    EXPECT_EQ(R::GetParentSize(parent), Vector2(0, 0)); // no GUI parent
    EXPECT_FLOAT_EQ(R::GetSizeDeltaToProduceSize(child, 300, RectTransform::Axis::Horizontal), 100);
    EXPECT_FLOAT_EQ(R::GetSizeDeltaToProduceSize(child, 150, RectTransform::Axis::Vertical), -50);

    child.SetSizeDelta({0, -100}); // 200 × 100
    // Each helper reads one side and writes the other, so the order matters: height 100 × 3 gives
    // width 300, and that width ÷ 1.5 gives height 200.
    R::HeightControlsWidth(child, 3.0f);
    EXPECT_NEAR(child.size().x, 300, 1e-3f);
    R::WidthControlsHeight(child, 1.5f);
    EXPECT_NEAR(child.size().y, 200, 1e-3f);
    R::WidthControlsHeight(child, 0.0f); // no aspect: unchanged
    EXPECT_NEAR(child.size().y, 200, 1e-3f);
}

TEST_F(RectTest, VisibilityCountsCornersOnTheScreen) {
    RectTransform& rect = Make("Rect");
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetSizeDelta({100, 100});
    const struct {
        Vector2 center;
        // Corners lie 50 from the centre on each axis. At {1280, 400} the right ones are at x =
        // 1330, off the screen, which leaves two; at {0, 0} only {50, 50} is on it.
        int corners;
    } cases[] = {{{640, 400}, 4}, {{1280, 400}, 2}, {{0, 0}, 1}, {{-200, 400}, 0}};
    for (const auto& c : cases) {
        rect.SetAnchoredPosition(c.center);
        EXPECT_EQ(R::CountCornersVisibleFrom(rect, nullptr), c.corners) << c.center.x << "," << c.center.y;
        EXPECT_EQ(R::IsFullyVisibleFrom(rect, nullptr), c.corners == 4);
        EXPECT_EQ(R::IsVisibleFrom(rect, nullptr), c.corners >= 1);
    }
    // Back where all four corners counted, so only the inactive object can explain the result.
    rect.SetAnchoredPosition({640, 400});
    rect.gameObject().SetActive(false);
    EXPECT_FALSE(R::IsVisibleFrom(rect, nullptr)); // hidden objects are not visible
}

} // namespace
} // namespace Quillane
