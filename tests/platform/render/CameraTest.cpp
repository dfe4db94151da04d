/*
 * Checks how a camera converts between world, screen and viewport points, how its view maps to
 * output pixels, and which camera counts as the main one. One parameterized body runs the
 * conversions over a table of cases, while the plain tests cover selection, depth order and
 * refused sizes. GameObject::Create takes no engine argument, so an Engine is built before the
 * first object in the fixture and in the plain tests alike.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/render/Camera.h"

using namespace Quillane;

namespace {

struct ConversionCase {
    const char* name;
    Vector3 cameraPosition;
    float orthographicSize;
    Rect viewport;
    Vector3 world;
    // The z is the distance in front of the camera in world units, not a pixel: a camera at z -10
    // and a point at z 0 give 10. The way back to the world needs it.
    Vector3 screen; // pixels, origin bottom-left, on a 1280 x 800 screen
    // Fractions of the camera's own viewport, with 0,0 at its bottom left; points outside the view
    // go below 0 or above 1.
    Vector3 viewportPoint;
};

class CameraConversion : public testing::TestWithParam<ConversionCase> {
protected:
    // Must stay above camera: members are built in declaration order, and camera's initializer
    // already creates an object.
    Engine engine;
    Camera& camera = GameObject::Create("Main Camera").AddComponent<Camera>();

    void SetUp() override {
        const ConversionCase& c = GetParam();
        camera.transform().SetPosition(c.cameraPosition);
        camera.SetOrthographicSize(c.orthographicSize);
        camera.SetRect(c.viewport);
    }
};

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// Both directions are compared with the table rather than with each other, so two errors that
// cancel out in a round trip still show.
TEST_P(CameraConversion, WorldScreenAndViewportAgree) {
    const ConversionCase& c = GetParam();
    ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, "world to screen");
    ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world, "screen to world");
    ExpectNear(camera.WorldToViewportPoint(c.world), c.viewportPoint, "world to viewport");
    ExpectNear(camera.ViewportToWorldPoint(c.viewportPoint), c.world, "viewport to world");
    ExpectNear(camera.ScreenToViewportPoint(c.screen), c.viewportPoint, "screen to viewport");
}

// The size is half the view's height. In MovedAndZoomed 2.5 gives a view 5 units high and 8 wide,
// so the top right corner is (2 + 4, 1 + 2.5) = (6, 3.5). In OutsideTheView 80 pixels per unit
// give x = 640 + 16 * 80 = 1920.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraConversion,
    testing::Values(
        // 10 units high, 16 wide on a 16:10 screen.
        ConversionCase{"Centre", {0, 0, -10}, 5, {0, 0, 1, 1}, {0, 0, 0}, {640, 400, 10}, {0.5f, 0.5f, 10}},
        ConversionCase{"TopRight", {0, 0, -10}, 5, {0, 0, 1, 1}, {8, 5, 0}, {1280, 800, 10}, {1, 1, 10}},
        ConversionCase{"BottomLeft", {0, 0, -10}, 5, {0, 0, 1, 1}, {-8, -5, 0}, {0, 0, 10}, {0, 0, 10}},
        ConversionCase{
            "MovedAndZoomed", {2, 1, -10}, 2.5f, {0, 0, 1, 1}, {6, 3.5f, 0}, {1280, 800, 10}, {1, 1, 10}},
        ConversionCase{"OutsideTheView",
                       {0, 0, -10},
                       5,
                       {0, 0, 1, 1},
                       {16, -10, 0},
                       {1920, -400, 10},
                       {1.5f, -0.5f, 10}},
        // Left half of the screen: 640 x 800 pixels, 8 units wide.
        ConversionCase{
            "LeftViewport", {0, 0, -10}, 5, {0, 0, 0.5f, 1}, {4, 0, 0}, {640, 400, 10}, {1, 0.5f, 10}},
        ConversionCase{"RightViewport",
                       {0, 0, -10},
                       5,
                       {0.5f, 0, 0.5f, 1},
                       {0, 0, 0},
                       {960, 400, 10},
                       {0.5f, 0.5f, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Camera, ViewMapsTheWorldOntoOutputPixelsTopDown) {
    Engine engine;
    Camera& camera = GameObject::Create("cam").AddComponent<Camera>();
    const CameraView view = camera.View(1280, 800);
    // The default half height of 5 spreads 10 units over 800 pixels.
    EXPECT_EQ(view.pixelsPerUnit, 80);
    EXPECT_EQ(view.ToPixels({0, 0, 0}), (Vector2{640, 400}));
    EXPECT_EQ(view.ToPixels({-8, 5, 0}), (Vector2{0, 0})) << "top-left of the world view is output pixel 0,0";
    camera.SetRect({0, 0.5f, 1, 0.5f}); // top half of the screen
    EXPECT_EQ(camera.View(1280, 800).pixelRect, (Rect{0, 0, 1280, 400}));
}

TEST(Camera, MainPrefersTheTaggedCameraAndSkipsDisabledOnes) {
    Engine engine;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = GameObject::Create("first").AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &first);
    GameObject& taggedObject = GameObject::Create("tagged");
    taggedObject.SetTag(Camera::MainCameraTag);
    Camera& tagged = taggedObject.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &tagged);
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &first);
    // Enabled again first, so that the fallback below comes from the inactive object alone.
    tagged.SetEnabled(true);
    taggedObject.SetActive(false);
    EXPECT_EQ(Camera::main(), &first);
}

// The front camera is created first, so creation order would give the opposite list.
TEST(Camera, AllCamerasAreInDepthOrder) {
    Engine engine;
    Camera& front = GameObject::Create("front").AddComponent<Camera>();
    front.SetDepth(1);
    Camera& back = GameObject::Create("back").AddComponent<Camera>();
    back.SetDepth(-1);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&back, &front}));
}

TEST(Camera, RefusesANonPositiveSize) {
    Engine engine;
    Camera& camera = GameObject::Create("cam").AddComponent<Camera>();
    LogCapture log;
    camera.SetOrthographicSize(0);
    camera.SetOrthographicSize(-3);
    // The default of 5 survives both the zero and the negative size.
    EXPECT_EQ(camera.orthographicSize(), 5);
    EXPECT_TRUE(log.Contains("orthographic size"));
}

} // namespace
