// The skater's speed law, the skater and the camera driven by the pointer, the visits that show the
// tutorial marker, and the sky that slides behind the street.

#include "HubFixture.h"

#include "hub/Parallax.h"
#include "hub/SkateCamera.h"
#include "platform/render/Camera.h"
#include "platform/render/QuadRenderer.h"

#include <cmath>
#include <optional>

namespace Quillane {
namespace {

using SkaterTest = HubFixture;

// The expected values follow from three numbers: a press adds 20 units a second for each second it
// is held, letting go takes off 10, and the speed limit is 4 plus twice the axis, without its
// sign, up to 5. An axis of 0.1 gives 4.2. An absent axis means no press, which differs from 0: a
// press in the middle still rolls right.
TEST(SkateSpeedLaw, PressesSpeedUpToTheirLimitAndLettingGoSlowsDownToAStop) {
    Engine engine;
    const SkateCharacter& skater = GameObject::Create("Skater").AddComponent<SkateCharacter>();
    struct Case {
        const char* what;
        float velocity;
        std::optional<float> axis;
        float dt, expected;
    };
    // A dt of 1 would add 20 units a second, far over any limit here, so those rows read the limit
    // itself. The rows with a dt of 0.1 stay below it and read the rate: 20 * 0.1 = 2.
    const std::vector<Case> cases = {
        {"the middle of the screen rolls right at the least speed", 0, 0.0f, 1, 4},
        {"halfway to the right edge and beyond: the most speed", 0, 0.5f, 1, 5},
        {"the right edge", 0, 1.0f, 1, 5},
        {"a quarter of the way: between the two", 0, 0.25f, 1, 4.5f},
        {"the left edge rolls left", 0, -1.0f, 1, -5},
        {"speeding up takes a quarter of a second to the top", 0, 1.0f, 0.1f, 2},
        {"a press the other way turns back", 5, -1.0f, 0.1f, 3},
        {"a faster roll is held to the press's limit", 5, 0.1f, 0.01f, 4.2f},
        {"letting go slows down by ten units a second", 5, std::nullopt, 0.1f, 4},
        {"never past a stop", 0.5f, std::nullopt, 0.1f, 0},
        {"slowing down the other way", -3, std::nullopt, 0.1f, -2},
        {"at rest it stays", 0, std::nullopt, 0.1f, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(skater.NextVelocity(c.velocity, c.axis, c.dt), c.expected, 1e-4) << c.what;
    EXPECT_EQ(SkateCharacter::DirectionOf(0), 1);
    // AxisOf turns a share of the screen's width, 0 to 1, into -1 to 1: 0.75 * 2 - 1 = 0.5.
    EXPECT_FLOAT_EQ(SkateCharacter::AxisOf(0.75f), 0.5f);
}

TEST_F(SkaterTest, APressRollsTheSkaterItsWayAndTheCameraLooksAheadOfIt) {
    Enter(3);
    Skater().autoMove = false; // past its arrival
    SkateCamera& camera = *GameObject::FindObjectOfType<SkateCamera>();
    EXPECT_FALSE(camera.EnableOffset);
    const float start = SkaterX();
    platform->Press(Canvas(600, 60)); // near the right edge: the most speed
    Run(1);
    // The quarter second of speeding up averages 2.5 units a second and covers 0.625, then 0.75
    // seconds at 5 cover 3.75. Together that is 4.375, the same as 5 * 0.875.
    EXPECT_NEAR(SkaterX() - start, 5 * (1 - 0.125f), 0.15f); // a quarter second to reach 5 units a second
    EXPECT_GT(Skater().transform().localScale().x, 0);
    EXPECT_TRUE(camera.EnableOffset);
    const float visible = Camera::main()->aspect() * 10;
    EXPECT_NEAR(camera.Goal(), SkaterX() + 0.1f * visible, 1e-3);
    platform->Release();
    Run(0.5);
    const float stopped = SkaterX();
    Run(0.5);
    EXPECT_FLOAT_EQ(SkaterX(), stopped); // half a second from the top speed to a stop
    // The camera trails its goal, so it gets two more seconds to close in before its place is
    // compared.
    Run(2);
    EXPECT_NEAR(camera.transform().position().x, camera.Goal(), 0.05f);

    platform->Press(Canvas(-600, 60));
    Run(0.5);
    platform->Release();
    EXPECT_LT(SkaterX(), stopped);
    EXPECT_LT(Skater().transform().localScale().x, 0); // it faces left
    // The look-ahead is a tenth of the visible width and changes side with the way the skater
    // faces.
    EXPECT_NEAR(camera.Goal(), SkaterX() - 0.1f * visible, 1e-3);
}

TEST_F(SkaterTest, APressOnAButtonRollsNothing) {
    Child(6);
    Enter(3);
    Skater().autoMove = false;
    const float start = SkaterX();
    // The button lies on the right half on purpose: if the press also reached the skater, it would
    // roll right and the comparison below would fail.
    platform->Press(Canvas(330, -305)); // the tickle button, on the right half
    Run(0.5);
    platform->Release();
    Run(0.1);
    EXPECT_FLOAT_EQ(SkaterX(), start);
}

TEST_F(SkaterTest, TheSkaterRollsToItsPlaceByItselfUntilTheChildPresses) {
    Enter(0.05);
    const float target = Skater().autoMoveTargetXPos;
    // The half unit of tolerance leaves room for what the skater already rolled in the first 0.05
    // seconds.
    EXPECT_NEAR(SkaterX(), target - SkateCharacter::StartRoll, 0.5f);
    Run(4);
    EXPECT_NEAR(SkaterX(), target, 0.15f);
    // Arriving does not clear autoMove, only a press does. That is why the tests above clear it by
    // hand before they measure a roll.
    EXPECT_TRUE(Skater().autoMove);
    platform->Press(Canvas(600, 60));
    Run(0.05);
    EXPECT_FALSE(Skater().autoMove);
}

TEST_F(SkaterTest, TheMarkerShowsWhereTheStreetStartsForTheFirstThreeVisits) {
    // The count lives in the settings and carries over from one Enter to the next, so the loop
    // plays five visits in a row on the same store.
    for (int visit = 1; visit <= 5; ++visit) {
        Enter();
        EXPECT_EQ(SettingsStore::Main().GetInt("HubVisits"), visit);
        EXPECT_EQ(Shown("TutorialMarker"), visit <= 3) << "visit " << visit;
    }
}

// The tiling is the screen's aspect over the picture's ratio taken as a whole number. 1700 by 800
// counts as 2, not 2.125, hence 4/3 / 2 = 4/6. A ratio below 1, or a picture without a size,
// counts as 1, so nothing is divided by zero.
TEST(ParallaxTiling, TheSkyRepeatsByTheScreensShapeOverThePictures) {
    struct Case {
        float aspect;
        int width, height;
        float tiling;
    };
    for (const Case& c : std::vector<Case>{{1.6f, 1600, 800, 0.8f},
                                           {1.6f, 800, 800, 1.6f},
                                           {4.0f / 3, 1700, 800, 4.0f / 6},
                                           {1.6f, 400, 800, 1.6f}, // taller than wide: as a square
                                           {1.6f, 0, 0, 1.6f}})
        EXPECT_NEAR(Parallax::TilingX(c.aspect, c.width, c.height), c.tiling, 1e-5)
            << c.width << "x" << c.height;
}

TEST_F(SkaterTest, TheSkyFollowsTheCameraAndSlidesByAQuarterOfItsMoves) {
    Enter(1);
    Camera& camera = *Camera::main();
    QuadRenderer* sky = nullptr;
    // The last quad renderer found is taken as the sky.
    for (QuadRenderer* quad : GameObject::FindObjectsOfType<QuadRenderer>())
        sky = quad;
    ASSERT_NE(sky, nullptr);
    camera.GetComponent<SkateCamera>()->Target = {}; // held where the test puts it
    platform->Step();
    const float before = sky->textureOffset().x;
    const float cameraBefore = camera.transform().position().x;
    camera.GetComponent<SkateCamera>()->JumpTo(cameraBefore + 2);
    platform->Step();
    // At an aspect of 1.6 the view is 16 units wide, and a tiling of 0.8 makes one whole picture
    // 20 units wide. A camera move of 2 then slides the offset by 0.25 * 2 / 20 = 0.025.
    const float width = camera.aspect() * 10;
    const float tiling = sky->textureScale().x;
    EXPECT_NEAR(tiling, 0.8f, 1e-4);
    const float moved = camera.transform().position().x - cameraBefore;
    // The offset may wrap round at 1 between the two readings. Adding 1 before the remainder makes
    // a step from 0.99 to 0.015 read as 0.025 instead of -0.975.
    EXPECT_NEAR(std::fmod(sky->textureOffset().x - before + 1, 1.0f),
                std::fmod(0.25f * moved / (width / tiling) + 1, 1.0f), 1e-3);
    // The quad itself stays centred on the camera and as wide as the view; only its texture
    // slides.
    EXPECT_NEAR(sky->transform().position().x, camera.transform().position().x, 1e-4);
    EXPECT_NEAR(sky->transform().lossyScale().x, width, 1e-3);
}

} // namespace
} // namespace Quillane
