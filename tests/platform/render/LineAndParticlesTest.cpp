/*
 * Tests lines and particle systems, partly through their state and partly through pixels of a
 * headless frame. The RenderPass tests use the fixture's camera, with 10 pixels per unit and the
 * world origin at pixel (80, 50). Most particle tests advance time by hand with Simulate, so
 * particle counts follow from rate, step and lifetime. The last test draws several kinds of
 * renderer together and saves the picture.
 */
#include <gtest/gtest.h>

#include "RenderPassFixture.h"
#include "platform/core/LogCapture.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SvgImage.h"
#include "platform/render/TextMesh.h"

#include <filesystem>

using namespace Quillane;
using namespace Quillane::Testing;

namespace {

// Builds a plain red line of constant width; tests that need other widths, colours or ends change
// the returned component before they draw.
LineRenderer& MakeLine(std::vector<Vector3> points, float width) {
    LineRenderer& line = GameObject::Create("line").AddComponent<LineRenderer>();
    line.SetPositions(std::move(points));
    line.SetWidth(width, width);
    line.SetColors(Color::Red, Color::Red);
    return line;
}

TEST_F(RenderPass, LineIsAsWideAsAsked) {
    MakeLine({{-6, 0, 0}, {6, 0, 0}}, 1); // pixels 20..140 across, 45..55 down
    const Texture frame = Frame();
    EXPECT_EQ(PixelAt(frame, 80, 47), red);
    EXPECT_EQ(PixelAt(frame, 80, 53), red);
    EXPECT_EQ(PixelAt(frame, 80, 57), black);
    EXPECT_EQ(PixelAt(frame, 15, 50), black) << "no cap without round ends";
}

TEST_F(RenderPass, LineWidthAndColourFollowThePoints) {
    LineRenderer& line = MakeLine({{-6, 0, 0}, {0, 0, 0}, {6, 0, 0}}, 1);
    // One width per point, replacing the constant width from MakeLine.
    line.SetWidths({0.2f, 0.2f, 3});
    line.SetPointColors({Color::Red, Color::Red, Color::Blue});
    EXPECT_FLOAT_EQ(line.WidthAt(2), 3);
    const Texture frame = Frame();
    // Here the line is 0.2 units or 2 pixels thick, about rows 49 to 51, so row 58 is clear of it.
    EXPECT_EQ(PixelAt(frame, 40, 58), black) << "thin on the left";
    // Pixel 135 is x = 5.5. An even growth from 0.2 to 3 gives about 2.8 units there, or 14 pixels
    // to either side of row 50, which takes in row 58.
    EXPECT_GT(PixelAt(frame, 135, 58).b, 200) << "wide and blue on the right";
}

TEST_F(RenderPass, RoundLineHasRoundEndsAndJoints) {
    LineRenderer& line = MakeLine({{-4, -3, 0}, {0, 3, 0}, {4, -3, 0}}, 2);
    line.SetRound(true);
    const Texture frame = Frame();
    // The first point is pixel (40, 80) and the radius is 1 unit or 10 pixels, so this probe lies
    // 8 pixels below the point, where a flat end would leave black.
    EXPECT_EQ(PixelAt(frame, 40, 88), red) << "beyond the first point, inside its round end";
    // The corner is pixel (80, 20). This probe is 8 pixels above it, past the flat ends of both
    // segments, so the round joint has to fill it.
    EXPECT_EQ(PixelAt(frame, 80, 12), red) << "over the corner";
}

TEST_F(RenderPass, LineInLocalSpaceMovesWithItsObject) {
    LineRenderer& line = MakeLine({{-1, 0, 0}, {1, 0, 0}}, 1);
    line.SetUseWorldSpace(false);
    // The points now count from the object, so the line's middle lands on pixel (80 + 30, 50 - 20)
    // = (110, 30) and the origin is left empty.
    line.transform().SetPosition({3, 2, 0});
    const Texture frame = Frame();
    EXPECT_EQ(PixelAt(frame, 110, 30), red);
    EXPECT_EQ(PixelAt(frame, 80, 50), black);
}

TEST(LineRenderer, PointsOutsideTheLineAreReported) {
    Engine engine;
    LineRenderer& line = GameObject::Create("line").AddComponent<LineRenderer>();
    // Two points have indices 0 and 1, so the calls below miss on either side: the write is
    // reported and the read returns a zero vector.
    line.SetPositionCount(2);
    LogCapture log;
    line.SetPosition(2, {1, 1, 0});
    EXPECT_EQ(line.GetPosition(-1), Vector3{});
    EXPECT_TRUE(log.Contains("no point 2 (of 2)"));
}

// Gives a system that does not start by itself, so a test decides with Play or Emit when particles
// appear. The flag has to be cleared while the object is inactive, because activating it is what
// wakes the component.
ParticleSystem& MakeParticles() {
    GameObject& object = GameObject::Create("sparkles");
    object.SetActive(false); // wire before it wakes
    ParticleSystem& particles = object.AddComponent<ParticleSystem>();
    particles.playOnAwake = false;
    object.SetActive(true);
    return particles;
}

TEST(ParticleSystem, EmitsAtItsRateAndParticlesDieAtTheEndOfTheirLife) {
    Engine engine;
    ParticleSystem& particles = MakeParticles();
    // Steps of 1/8 s at 8 a second: one particle a step, each living four steps.
    particles.rateOverTime = 8;
    particles.startLifetime = 0.5f;
    particles.Play();
    // A step of 1/8 s is exact in binary, so 8 * 0.125 adds up to one whole particle without
    // rounding drift.
    particles.Simulate(0.125f);
    EXPECT_EQ(particles.particleCount(), 1);
    for (int i = 0; i < 5; ++i)
        particles.Simulate(0.125f);
    // Six steps have emitted six particles, and the first two have outlived their four steps.
    EXPECT_EQ(particles.particleCount(), 4);
    particles.rateOverTimeMultiplier = 3;
    // Six steps are longer than the four-step life, so the particles from the slower rate are gone
    // before the count.
    for (int i = 0; i < 6; ++i)
        particles.Simulate(0.125f);
    EXPECT_EQ(particles.particleCount(), 12) << "the last four steps' particles, three a step";
    particles.Stop();
    EXPECT_FALSE(particles.isEmitting());
    // Longer than the 0.5 s lifetime, so one step ends whatever was alive.
    particles.Simulate(0.6f);
    EXPECT_EQ(particles.particleCount(), 0);
}

TEST(ParticleSystem, EmitIsBoundedAndWorksWhenStopped) {
    Engine engine;
    ParticleSystem& particles = MakeParticles();
    particles.maxParticles = 7;
    particles.Emit(5);
    EXPECT_EQ(particles.particleCount(), 5);
    // Seven is the limit and five are alive, so two of these five fit.
    particles.Emit(5);
    EXPECT_EQ(particles.particleCount(), 7);
    // With true the live particles go at once, without waiting for a Simulate call.
    particles.Stop(true);
    EXPECT_EQ(particles.particleCount(), 0);
}

TEST(ParticleSystem, NonLoopingSystemStopsAfterItsDuration) {
    Engine engine;
    ParticleSystem& particles = MakeParticles();
    particles.looping = false;
    particles.duration = 0.3f;
    // Outlasts the 1 s simulated below, so nothing dies and the count is the total emitted within
    // the 0.3 s duration.
    particles.startLifetime = 10;
    particles.Play();
    for (int i = 0; i < 10; ++i)
        particles.Simulate(0.1f);
    EXPECT_FALSE(particles.isEmitting());
    EXPECT_EQ(particles.particleCount(), 3);
    EXPECT_TRUE(particles.isPlaying()) << "still playing while its particles live";
}

TEST(ParticleSystem, ParticlesMoveAndCanBeSteered) {
    Engine engine;
    ParticleSystem& particles = MakeParticles();
    // Speed 2 for 0.5 s moves a particle 1 unit. The check uses the distance from the origin, so
    // it holds for whatever direction a particle takes.
    particles.startSpeed = 2;
    particles.Emit(3);
    particles.Simulate(0.5f);
    std::vector<Particle> live;
    // An ASSERT ends the test on a wrong count, before live is indexed below.
    ASSERT_EQ(particles.GetParticles(live), 3);
    for (const Particle& p : live)
        EXPECT_NEAR(p.position.Magnitude(), 1, 1e-4f);
    // A script pulls particle 0 to a target and ends particle 1.
    live[0].position = {5, 5, 0};
    live[1].remainingLifetime = 0;
    // Writes back the three edited entries. The one without lifetime is dropped, so the next read
    // returns two, with the moved particle still first.
    particles.SetParticles(live, 3);
    ASSERT_EQ(particles.GetParticles(live), 2);
    EXPECT_EQ(live[0].position, (Vector3{5, 5, 0}));
}

TEST(ParticleSystem, GravityPullsDown) {
    Engine engine;
    ParticleSystem& particles = MakeParticles();
    particles.startSpeed = 0;
    particles.startLifetime = 5;
    particles.gravityModifier = 1;
    particles.Emit(1);
    for (int i = 0; i < 10; ++i)
        particles.Simulate(0.1f);
    std::vector<Particle> live;
    ASSERT_EQ(particles.GetParticles(live), 1);
    // Ten steps make 1 s. At about 9.8 units per second squared the fall is near 4.9 units, and -4
    // leaves room for the error of stepping.
    EXPECT_LT(live[0].position.y, -4);
}

TEST_F(RenderPass, ParticlesAreDrawnWhereTheyAre) {
    ParticleSystem& particles = MakeParticles();
    particles.startSpeed = 0;
    particles.startSize = 2;
    particles.startColor = Color::Green;
    // White has full green as well, so the green check holds at whatever point between the two
    // colours the particle is drawn.
    particles.endColor = Color::White;
    particles.transform().SetPosition({-4, 0, 0});
    particles.Emit(1);
    const Texture frame = Frame();
    EXPECT_GT(PixelAt(frame, 40, 50).g, 200);
    EXPECT_EQ(PixelAt(frame, 80, 50), black);
}

} // namespace

namespace {

// A scene of every world renderer, kept as a picture for people to look at (build/screenshots/).
TEST(WorldScreenshot, EveryRendererShowsInOneFrame) {
    Engine engine;
    // With the default view 10 units high, 400 pixels give 40 per unit and a view 16 units wide.
    HeadlessPlatform platform(engine, HeadlessPlatform::Options{640, 400});
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<Camera>().SetBackgroundColor(Color{0.85f, 0.93f, 1, 1});
    auto svg = SvgImage::FromData(
        "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
        "<circle cx='50' cy='50' r='45' fill='#f4a000' stroke='#7a3b00' stroke-width='6'/></svg>");
    GameObject& sun = GameObject::Create("sun");
    sun.transform().SetPosition({-5, 2.5f, 0});
    sun.AddComponent<SpriteRenderer>().SetSprite(Sprite::Create(svg, 50));
    TextMesh& word = GameObject::Create("word").AddComponent<TextMesh>();
    word.SetText("élève 🦊");
    word.SetCharacterSize(1.2f);
    word.SetColor(Color{0.2f, 0.2f, 0.5f, 1});
    word.SetSortingOrder(2);
    LineRenderer& stroke = GameObject::Create("stroke").AddComponent<LineRenderer>();
    stroke.SetPositions({{-6, -3, 0}, {-3, -1.5f, 0}, {0, -3, 0}, {3, -1.5f, 0}, {6, -3, 0}});
    stroke.SetWidth(0.3f, 0.6f);
    stroke.SetColors(Color::Blue, Color::Green);
    stroke.SetRound(true);
    GameObject& sparkles = GameObject::Create("sparkles");
    sparkles.transform().SetPosition({5, 2.5f, 0});
    ParticleSystem& particles = sparkles.AddComponent<ParticleSystem>();
    particles.startColor = Color::Yellow;
    particles.rateOverTime = 40;
    // Lets the particle system, which nobody starts here, run long enough to put particles into
    // the picture.
    platform.RunFrames(30);

    const Texture frame = platform.renderer().ReadPixels();
    int background = 0;
    for (int y = 0; y < frame.height(); y += 4)
        for (int x = 0; x < frame.width(); x += 4)
            background += PixelAt(frame, x, y) == Rgba{217, 237, 255, 255};
    // Every fourth pixel both ways gives 160 * 100 = 16000 samples, so the background must take
    // more than 8000 and fewer than 15200 of them.
    const int samples = (frame.width() / 4) * (frame.height() / 4);
    EXPECT_LT(background, samples * 95 / 100) << "something is drawn";
    EXPECT_GT(background, samples / 2) << "and not everything";
    // The sun at (-5, 2.5) is centred on pixel (320 - 200, 200 - 100). Red 244 is the fill's f4,
    // while the background has 217.
    EXPECT_EQ(PixelAt(frame, 120, 100).r, 244) << "the middle of the sun, 40 pixels a unit";
    const auto folder = std::filesystem::path(QUILLANE_TEST_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(platform.Screenshot(folder / "render-world.png"));
}

} // namespace
