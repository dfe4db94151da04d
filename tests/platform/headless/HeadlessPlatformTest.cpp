/*
 * Runs the engine without a window and checks that scripted input, time, screenshots and the main
 * loop behave as a game would see them. Probe components record what Input reports in their
 * Update, once per frame, so a test plays a script on the platform and then compares the whole
 * record. Input sent by Press, MoveTo, Release or TypeText waits for the next frame, while Tap,
 * Drag and PressKey also play frames themselves. Each test builds its Engine before the platform
 * that refers to it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"

using namespace Quillane;

namespace {

// What the game saw of the pointer in one frame.
struct PointerFrame {
    // Down and up mark the frame in which the button changed; held is its state once the input of
    // that frame is in. A press and release in one frame therefore give down and up without held.
    bool down, held, up;
    Vector2 position;
    int touches;
    // Needed to compare whole lists of frames at once; positions must match exactly, with no
    // tolerance.
    friend bool operator==(const PointerFrame&, const PointerFrame&) = default;
};

// Lets a failed comparison print readable frames.
std::ostream& operator<<(std::ostream& os, const PointerFrame& f) {
    return os << "{down " << f.down << ", held " << f.held << ", up " << f.up << ", (" << f.position.x << ","
              << f.position.y << "), touches " << f.touches << "}";
}

class PointerProbe : public Component {
public:
    // One entry per frame played, so a missing or extra frame fails the comparison too.
    std::vector<PointerFrame> frames;

protected:
    void Update() override {
        frames.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
                          Input::mousePosition(), Input::touchCount()});
    }
};

struct ScriptCase {
    const char* name;
    bool touch;
    // Plays the input and the frames; a frame the script does not play is not recorded.
    std::function<void(HeadlessPlatform&)> script;
    std::vector<PointerFrame> expected;
};

// GoogleTest finds this through the type of its argument and prints the name of the case instead
// of its bytes.
void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.name;
}

class PointerScript : public testing::TestWithParam<ScriptCase> {};

TEST_P(PointerScript, ReachesInputInTheRightFrames) {
    Engine engine;
    // The 1 is the number of frames for Run. These scripts step by themselves and never call Run,
    // so it does not limit them.
    HeadlessPlatform platform(engine, HeadlessPlatform::Options{320, 200, {}, 1, GetParam().touch});
    // The probe has to exist before the script starts, or it would miss the first frames.
    PointerProbe& probe = GameObject::Create("probe").AddComponent<PointerProbe>();
    GetParam().script(platform);
    EXPECT_EQ(probe.frames, GetParam().expected);
}

// Short names that keep the rows of the table below readable.
const bool touch = true, mouse = false;
const int noTouch = 0, oneTouch = 1;

INSTANTIATE_TEST_SUITE_P(Cases, PointerScript,
                         testing::Values(ScriptCase{"Tap",
                                                    mouse,
                                                    [](HeadlessPlatform& p) {
                                                        // Tap plays two frames, one with the press and one
                                                        // with the release.
                                                        p.Tap({10, 20});
                                                    },
                                                    {{true, true, false, {10, 20}, noTouch},
                                                     {false, false, true, {10, 20}, noTouch}}},
                                         ScriptCase{"HoldForFrames",
                                                    mouse,
                                                    [](HeadlessPlatform& p) {
                                                        p.Press({5, 5});
                                                        // The press shows up in the first of these three
                                                        // frames; the other two only hold. The release needs
                                                        // a frame of its own, and the last one shows that
                                                        // nothing lingers but the position.
                                                        p.RunFrames(3);
                                                        p.Release();
                                                        p.Step();
                                                        p.Step();
                                                    },
                                                    {{true, true, false, {5, 5}, noTouch},
                                                     {false, true, false, {5, 5}, noTouch},
                                                     {false, true, false, {5, 5}, noTouch},
                                                     {false, false, true, {5, 5}, noTouch},
                                                     {false, false, false, {5, 5}, noTouch}}},
                                         ScriptCase{"PressAndReleaseInOneFrame",
                                                    mouse,
                                                    [](HeadlessPlatform& p) {
                                                        p.Press({1, 2});
                                                        // Both events fall into the same frame, and neither
                                                        // may hide the other.
                                                        p.Release();
                                                        p.Step();
                                                        p.Step();
                                                    },
                                                    {{true, false, true, {1, 2}, noTouch},
                                                     {false, false, false, {1, 2}, noTouch}}},
                                         ScriptCase{"Drag",
                                                    mouse,
                                                    [](HeadlessPlatform& p) {
                                                        // Three moves take five frames: the press at the
                                                        // start, the moves by (10, 20) each, and the release
                                                        // at the end point.
                                                        p.Drag({0, 0}, {30, 60}, 3);
                                                    },
                                                    {{true, true, false, {0, 0}, noTouch},
                                                     {false, true, false, {10, 20}, noTouch},
                                                     {false, true, false, {20, 40}, noTouch},
                                                     {false, true, false, {30, 60}, noTouch},
                                                     {false, false, true, {30, 60}, noTouch}}},
                                         ScriptCase{"TouchTap",
                                                    touch,
                                                    [](HeadlessPlatform& p) {
                                                        p.Tap({100, 50});
                                                        // A lifted finger still counts as a touch in the
                                                        // frame where it ends; this extra frame shows the
                                                        // count back at zero, with the position kept.
                                                        p.Step();
                                                    },
                                                    {{true, true, false, {100, 50}, oneTouch},
                                                     {false, false, true, {100, 50}, oneTouch},
                                                     {false, false, false, {100, 50}, noTouch}}},
                                         ScriptCase{"TouchDrag",
                                                    touch,
                                                    [](HeadlessPlatform& p) {
                                                        // Two moves of 20 between the press and the release,
                                                        // four frames in all. The finger also drives mouse
                                                        // button 0.
                                                        p.Drag({0, 0}, {40, 0}, 2);
                                                    },
                                                    {{true, true, false, {0, 0}, oneTouch},
                                                     {false, true, false, {20, 0}, oneTouch},
                                                     {false, true, false, {40, 0}, oneTouch},
                                                     {false, false, true, {40, 0}, oneTouch}}}),
                         [](const auto& info) { return std::string(info.param.name); });

class TouchProbe : public Component {
public:
    std::vector<TouchPhase> phases;

protected:
    void Update() override {
        // Touch 0 exists only while the count is above zero, so frames without a finger add
        // nothing.
        if (Input::touchCount() > 0) phases.push_back(Input::GetTouch(0).phase);
    }
};

TEST(HeadlessPlatform, TouchPhasesFollowTheScript) {
    Engine engine;
    HeadlessPlatform platform(engine, HeadlessPlatform::Options{320, 200, {}, 1, true});
    TouchProbe& probe = GameObject::Create("probe").AddComponent<TouchProbe>();
    platform.Press({1, 1});
    platform.Step();
    // A second frame without a move, which turns the phase from Began to Stationary.
    platform.Step();
    platform.MoveTo({2, 2});
    platform.Step();
    platform.Release();
    platform.Step();
    EXPECT_EQ(probe.phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary,
                                                     TouchPhase::Moved, TouchPhase::Ended}));
}

class KeyProbe : public Component {
public:
    // In order: key went down, key is held, key went up, text typed in that frame.
    std::vector<std::tuple<bool, bool, bool, std::string>> frames;

protected:
    void Update() override {
        frames.emplace_back(Input::GetKeyDown(KeyCode::Return), Input::GetKey(KeyCode::Return),
                            Input::GetKeyUp(KeyCode::Return), Input::inputString());
    }
};

TEST(HeadlessPlatform, KeysAndTextReachInputOnce) {
    Engine engine;
    HeadlessPlatform platform(engine, HeadlessPlatform::Options{320, 200});
    KeyProbe& probe = GameObject::Create("probe").AddComponent<KeyProbe>();
    // The text waits for a frame, and PressKey plays the next two, down then up. That is why "é"
    // arrives together with the key press. The Step after it shows that neither is reported again.
    platform.TypeText("é");
    platform.PressKey(KeyCode::Return);
    platform.Step();
    using F = std::tuple<bool, bool, bool, std::string>;
    EXPECT_EQ(probe.frames, (std::vector<F>{F{true, true, false, "é"}, F{false, false, true, ""},
                                            F{false, false, false, ""}}));
}

TEST(HeadlessPlatform, VirtualClockAdvancesByTheStepsGiven) {
    Engine engine;
    HeadlessPlatform platform(engine, HeadlessPlatform::Options{320, 200});
    platform.RunFrames(60);
    EXPECT_EQ(Time::frameCount(), 60);
    // Sixty frames make one second, so a frame without a given step lasts 1/60 s of virtual time,
    // however long it really took.
    EXPECT_NEAR(Time::time(), 1.0, 1e-9);
    // The step counts for this frame alone and becomes its delta time: 1.0 + 0.5 = 1.5.
    platform.Step(0.5);
    EXPECT_NEAR(Time::time(), 1.5, 1e-9);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f);
}

TEST(HeadlessPlatform, ScreenIsTheAskedSize) {
    Engine engine;
    // Without options the screen is 1280 x 800, and the renderer must agree with the engine on its
    // width.
    HeadlessPlatform platform(engine);
    EXPECT_EQ(engine.screenWidth(), 1280);
    EXPECT_EQ(engine.screenHeight(), 800);
    EXPECT_EQ(platform.renderer().outputWidth(), 1280);
}

TEST(HeadlessPlatform, ScreenshotSavesTheLastFrame) {
    Engine engine;
    HeadlessPlatform platform(engine, HeadlessPlatform::Options{320, 200});
    GameObject& cameraObject = GameObject::Create("Main Camera");
    // Nothing else is in the scene, so the background fills the picture and the middle pixel must
    // be pure green.
    cameraObject.AddComponent<Camera>().SetBackgroundColor(Color{0, 1, 0, 1});
    // A frame has to be drawn first, as the screenshot saves the last one.
    platform.Step();
    // The process id keeps test processes that run at the same time from sharing a file.
    const auto path =
        std::filesystem::temp_directory_path() / ("quillane-shot-" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(platform.Screenshot(path));
    const Texture shot = Texture::FromPngFile(path);
    // Deleted before the checks, so a failed one leaves no file behind; the picture is already
    // loaded.
    std::filesystem::remove(path);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot.width(), 320);
    EXPECT_EQ(shot.height(), 200);
    EXPECT_EQ(shot.GetPixel(160, 100), (Color{0, 1, 0, 1}));
    // A path that cannot be written gives false.
    EXPECT_FALSE(platform.Screenshot("/nonexistent-folder/shot.png"));
}

class Quitter : public Component {
public:
    int updates = 0;

protected:
    void Update() override {
        // Asks to quit during its third update.
        if (++updates == 3) Application::Quit();
    }
};

TEST(HeadlessPlatform, RunPlaysItsFramesOrStopsWhenTheGameQuits) {
    {
        // The inner block destroys this engine and its platform before the second pair is built.
        Engine engine;
        HeadlessPlatform platform(engine, HeadlessPlatform::Options{320, 200, {}, 5});
        // With nobody quitting, Run stops after its 5 frames, returns 0 and leaves the application
        // marked as quitting.
        EXPECT_EQ(platform.Run(), 0);
        EXPECT_EQ(Time::frameCount(), 5);
        EXPECT_TRUE(Application::isQuitting());
    }
    Engine engine;
    // A limit of 100 that must not be reached: the quit in the third update ends Run, and no
    // fourth update follows.
    HeadlessPlatform platform(engine, HeadlessPlatform::Options{320, 200, {}, 100});
    Quitter& quitter = GameObject::Create("quitter").AddComponent<Quitter>();
    platform.Run();
    EXPECT_EQ(quitter.updates, 3);
}

} // namespace
