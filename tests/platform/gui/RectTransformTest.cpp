/*
 * Checks how rectangles are placed from anchors, pivot, position and size, and how a canvas scales
 * to the screen. Most tests set these values on boxes and compare the world rectangle, with y
 * pointing up. Others go the opposite way, from a moved transform back to its anchored position,
 * or resize a parent or the screen and expect the content to follow.
 */
#include "GuiFixture.h"

namespace Quillane {
namespace {

// The four checks are non-fatal, so one failure reports each wrong value, but at these lines and
// not at the caller's.
void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

struct AnchorCase {
    std::string name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect world; // inside a parent at (100, 100) sized 200 x 100
};

class RectTransformAnchors : public GuiFixture, public testing::WithParamInterface<AnchorCase> {};

// The child is made without the Box helper, so that each value that places it comes from the case.
TEST_P(RectTransformAnchors, LaysOutInTheParent) {
    auto& parent = Box(root(), "parent", {100, 100, 200, 100});
    auto& object = GameObject::CreateWithTransform<RectTransform>("child");
    auto& child = static_cast<RectTransform&>(object.transform());
    child.SetParent(&parent, false);
    auto& c = GetParam();
    child.SetAnchors(c.anchorMin, c.anchorMax);
    child.SetPivot(c.pivot);
    child.SetSizeDelta(c.sizeDelta);
    child.SetAnchoredPosition(c.anchoredPosition);
    ExpectRect(child.worldRect(), c.world);
}

// The size is the span between the anchors plus sizeDelta, and the position moves the pivot from
// the anchor point. CentredMoved: the anchor is at (200, 150), the pivot goes to (210, 145), and
// half of 40 x 20 back gives (190, 135). AnchorsApart: half of 200 plus 10 makes a width of 110.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectTransformAnchors,
    testing::Values(
        AnchorCase{"CentredPoint", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {40, 20}, {180, 140, 40, 20}},
        AnchorCase{
            "CentredMoved", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, -5}, {40, 20}, {190, 135, 40, 20}},
        AnchorCase{"TopLeftCornerPivot", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {40, 20}, {105, 175, 40, 20}},
        AnchorCase{"BottomRight", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {40, 20}, {260, 100, 40, 20}},
        AnchorCase{"StretchFull", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 100, 200, 100}},
        AnchorCase{"StretchInset", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -10}, {110, 105, 180, 90}},
        AnchorCase{"StretchWidthOnly", {0, .5f}, {1, .5f}, {.5f, .5f}, {0, 10}, {0, 30}, {100, 145, 200, 30}},
        AnchorCase{"AnchorsApart", {.25f, 0}, {.75f, 1}, {0, 0}, {0, 0}, {10, 0}, {150, 100, 110, 100}},
        AnchorCase{"PivotOffCentre", {.5f, .5f}, {.5f, .5f}, {1, 1}, {0, 0}, {40, 20}, {160, 130, 40, 20}}),
    [](const auto& info) { return info.param.name; });

TEST_F(GuiFixture, OffsetsSetTheEdgesAgainstTheAnchors) {
    auto& parent = Box(root(), "parent", {0, 0, 200, 100});
    auto& child = Box(parent, "child", {0, 0, 10, 10});
    child.SetAnchors({0, 0}, {1, 1});
    child.SetPivot({.5f, .5f});
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -5});
    // The right edge is 200 - 30 = 170 and the top 100 - 5 = 95, hence 160 x 75. sizeDelta is the
    // difference of the offsets: -30 - 10 and -5 - 20.
    ExpectRect(child.worldRect(), {10, 20, 160, 75});
    EXPECT_EQ(child.offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(child.offsetMax(), (Vector2{-30, -5}));
    EXPECT_EQ(child.sizeDelta(), (Vector2{-40, -25}));
}

TEST_F(GuiFixture, NestedStretchFollowsAParentResize) {
    auto& outer = Box(root(), "outer", {0, 0, 200, 100});
    auto& middle = Box(outer, "middle", {0, 0, 0, 0});
    middle.Stretch();
    auto& inner = Box(middle, "inner", {0, 0, 0, 0});
    inner.SetAnchors({.5f, 0}, {1, 1});
    inner.SetSizeDelta({0, 0});
    inner.SetAnchoredPosition({0, 0});
    ExpectRect(inner.worldRect(), {100, 0, 100, 100});
    // No layout call follows: the new size must pass through middle to inner, whose left edge
    // stays at half the width, now 200.
    outer.SetSizeDelta({400, 50});
    ExpectRect(inner.worldRect(), {200, 0, 200, 50});
}

TEST_F(GuiFixture, MovingTheTransformMovesTheAnchoredPosition) {
    auto& box = Box(root(), "box", {10, 10, 20, 20});
    box.SetLocalPosition(box.localPosition() + Vector3{5, 7, 0});
    EXPECT_EQ(box.anchoredPosition(), (Vector2{15, 17}));
    // The next layout keeps the move.
    canvas->UpdateLayout();
    ExpectRect(box.worldRect(), {15, 17, 20, 20});
}

TEST_F(GuiFixture, ScaleAndRotationApplyAroundThePivot) {
    auto& box = Box(root(), "box", {100, 100, 40, 20});
    box.SetPivot({.5f, .5f});
    // The anchored position places the pivot, so once that is in the centre the position must be
    // the box's centre for it to stay at (100, 100).
    box.SetAnchoredPosition({120, 110});
    box.SetLocalScale({2, 2, 1});
    ExpectRect(box.worldRect(), {80, 90, 80, 40});
    box.SetLocalScale({1, 1, 1});
    box.SetLocalRotation(90);
    ExpectRect(box.worldRect(), {110, 90, 20, 40});
    // Both points tell the turned box from the unturned one: (120, 125) is above the old top at
    // 120, and (135, 110) was inside the old right edge at 140.
    EXPECT_TRUE(box.ContainsWorldPoint({120, 125}));
    EXPECT_FALSE(box.ContainsWorldPoint({135, 110}));
}

TEST_F(GuiFixture, NewCanvasCoversTheScreenAtOnce) {
    engine.SetScreenSize(1024, 768);
    auto& object = GameObject::CreateWithTransform<RectTransform>("Other");
    auto& other = object.AddComponent<Canvas>();
    // Read with no layout or frame in between, so the size must be set when the canvas is added.
    EXPECT_NEAR(other.rectTransform().worldRect().width, 1024, 1e-3f);
    EXPECT_NEAR(other.rectTransform().worldRect().height, 768, 1e-3f);
}

struct ScaleCase {
    int width, height;
    float match;
    float scale;
    Canvas::ScreenMatchMode mode = Canvas::ScreenMatchMode::MatchWidthOrHeight;
};

class CanvasScale : public GuiFixture, public testing::WithParamInterface<ScaleCase> {};

// Resized from the reference screen, as a window is: the canvas fits the new screen.
TEST_P(CanvasScale, FitsTheReferenceResolutionToTheScreen) {
    auto& c = GetParam();
    canvas->SetScaleMode(Canvas::ScaleMode::ScaleWithScreenSize);
    canvas->SetScreenMatchMode(c.mode);
    canvas->SetMatchWidthOrHeight(c.match);
    canvas->UpdateLayout();
    engine.SetScreenSize(c.width, c.height);
    canvas->UpdateLayout();
    // World units are screen pixels and the root's size is in canvas units, so the size times the
    // scale gives the screen.
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    // The canvas covers the screen whatever the scale.
    ExpectRect(root().worldRect(), {0, 0, float(c.width), float(c.height)});
    EXPECT_NEAR(root().size().x * c.scale, float(c.width), 1e-2f);
    // Expand takes the smaller ratio, so neither side drops below 1280 x 800.
    if (c.mode == Canvas::ScreenMatchMode::Expand) {
        EXPECT_GE(root().size().x, 1280 - 1e-2f) << "the whole design is on the screen";
        EXPECT_GE(root().size().y, 800 - 1e-2f) << "the whole design is on the screen";
    }
}

constexpr auto Expand = Canvas::ScreenMatchMode::Expand;

// Match 0 follows the width, 1024 / 1280 = 0.8, and 1 the height, 768 / 800 = 0.96; at 0.5 it is
// their geometric mean, the square root of 0.768. Expand at 1920 x 1080 picks 1.35 over 1.5.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScale,
    testing::Values(ScaleCase{1280, 800, 0.5f, 1}, ScaleCase{2560, 1600, 0, 2}, ScaleCase{1024, 768, 0, 0.8f},
                    ScaleCase{1024, 768, 1, 0.96f}, ScaleCase{1024, 768, 0.5f, 0.876356f},
                    ScaleCase{1280, 800, 0.5f, 1, Expand}, ScaleCase{1024, 768, 0.5f, 0.8f, Expand},
                    ScaleCase{1920, 1080, 0.5f, 1.35f, Expand}, ScaleCase{2340, 1080, 0.5f, 1.35f, Expand},
                    ScaleCase{3840, 2400, 0.5f, 3, Expand}));

} // namespace
} // namespace Quillane
