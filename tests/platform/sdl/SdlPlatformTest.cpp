/*
 * Drives the whole SDL platform with synthetic events and checks what comes out at the engine's
 * end. A test queues SDL events, calls RunFrame to have them handled, then reads the result from a
 * probe component, the engine, the window or the application's notifications. Queued events do
 * nothing until the next RunFrame, so the number of frames between a push and a check is part of
 * each test. Parameterized tests beside these cover the pointer and key conversions as static
 * functions, without a platform.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/io/SettingsStore.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SdlPlatform.h"

using namespace Quillane;

namespace {

// Copies the input state during its own Update, so a test sees what a game component saw in that
// frame. The values stay until the next frame overwrites them.
class InputProbe : public Component {
public:
    bool down = false, held = false, keyA = false;
    Vector2 position;
    int touches = 0;
    std::string text;

protected:
    void Update() override {
        down = Input::GetMouseButtonDown(0);
        held = Input::GetMouseButton(0);
        keyA = Input::GetKeyDown(KeyCode::A);
        position = Input::mousePosition();
        touches = Input::touchCount();
        text = Input::inputString();
    }
};

// Gives a hidden, software-drawn window that depends on neither a GPU nor the display. With
// fitToDisplay off, a small screen cannot shrink the window, and the coordinates expected below
// rely on its 1280x800 size.
SdlPlatform::Options Offscreen() {
    SdlPlatform::Options options;
    options.window.hidden = true;
    options.window.fitToDisplay = false;
    options.window.renderer = RendererChoice::Preference::Software;
    options.window.vsync = false;
    return options;
}

class SdlPlatformTest : public testing::Test {
protected:
    // The order of these members matters: the platform is built from the engine, so the engine
    // comes first and, as members are destroyed in reverse, outlives it.
    Engine engine;
    SdlPlatform platform{engine, Offscreen()};
    InputProbe& probe = GameObject::Create("probe").AddComponent<InputProbe>();

    // Takes the event by value, so stamping it leaves the caller's copy free to be changed and
    // pushed again. A failed assertion here returns only from this helper, and the test goes on.
    static void Push(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    // The coordinates are window points counted from the top left, as SDL reports them. The last
    // argument names the source mouse, which lets a test imitate the clicks SDL makes from
    // touches.
    static SDL_Event Button(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        return e;
    }
    // The scancode is looked up from the keycode in the current layout. Tests that need the two to
    // disagree build their event by hand.
    static SDL_Event Key(SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
};

TEST_F(SdlPlatformTest, OpensTheDefaultWindowSize) {
    EXPECT_EQ(engine.screenWidth(), 1280);
    EXPECT_EQ(engine.screenHeight(), 800);
}

TEST_F(SdlPlatformTest, ResizingTheWindowResizesTheScreenAndRedraws) {
    GameObject::Create("camera").AddComponent<Camera>();
    // The first frame shows the new scene and the second finds nothing to redraw, so a later shown
    // frame can only come from the resize.
    platform.RunFrame();
    platform.RunFrame();
    ASSERT_FALSE(platform.shownLastFrame()) << "a still scene";
    SDL_SetWindowSize(platform.window().window(), 640, 480);
    platform.RunFrame();
    EXPECT_EQ(engine.screenWidth(), 640);
    EXPECT_EQ(engine.screenHeight(), 480);
    EXPECT_TRUE(platform.shownLastFrame()) << "the resized window shows the frame again";
    // The click is converted with the new height: y = 480 - 0. With the old one it would give 800.
    Push(Button(SDL_MOUSEBUTTONDOWN, 0, 0));
    platform.RunFrame();
    EXPECT_EQ(probe.position, (Vector2{0, 480})) << "the top-left corner";
}

TEST_F(SdlPlatformTest, MouseReachesInputWithTheOriginBottomLeft) {
    Push(Button(SDL_MOUSEBUTTONDOWN, 100, 50));
    ASSERT_TRUE(platform.RunFrame());
    EXPECT_TRUE(probe.down);
    // The y axis is flipped against the window height: 800 - 50 = 750.
    EXPECT_EQ(probe.position, (Vector2{100, 750}));
    // A frame without events separates the two states: the press lasts one frame, while the hold
    // lasts until the button-up event.
    ASSERT_TRUE(platform.RunFrame());
    EXPECT_FALSE(probe.down);
    EXPECT_TRUE(probe.held);
    Push(Button(SDL_MOUSEBUTTONUP, 100, 50));
    platform.RunFrame();
    EXPECT_FALSE(probe.held);
}

TEST_F(SdlPlatformTest, TouchIsThePointerAndItsMadeUpMouseClickIsIgnored) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window, so 0.25 becomes x = 0.25 * 1280 = 320
    // and y = 800 - 0.25 * 800 = 600.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;
    Push(finger);
    platform.RunFrame();
    EXPECT_EQ(probe.touches, 1);
    EXPECT_TRUE(probe.down);
    EXPECT_EQ(probe.position, (Vector2{320, 600}));
    finger.type = SDL_FINGERUP;
    Push(finger);
    platform.RunFrame();
    // The count is checked only after a second frame, so the test does not demand that the touch
    // vanish in the very frame of its release.
    platform.RunFrame();
    EXPECT_EQ(probe.touches, 0);

    Push(Button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
    platform.RunFrame();
    EXPECT_FALSE(probe.down) << "SDL's mouse copy of a touch would count the tap twice";
}

TEST_F(SdlPlatformTest, KeysAndTextReachInput) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    // Keycode and scancode disagree on purpose: KeyCode::A must come from the letter on the key,
    // not from its position.
    key.key.keysym.sym = SDLK_a;
    key.key.keysym.scancode = SDL_SCANCODE_Q; // the A key of an AZERTY keyboard
    Push(key);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "à", sizeof text.text.text);
    Push(text);
    platform.RunFrame();
    EXPECT_TRUE(probe.keyA);
    EXPECT_EQ(probe.text, "à");
    // The text is expected to be empty as well, because typed text belongs to one frame and no new
    // text event is pushed.
    key.key.repeat = 1;
    Push(key);
    platform.RunFrame();
    EXPECT_FALSE(probe.keyA) << "a key repeat is not a new press";
    EXPECT_EQ(probe.text, "");
}

struct PointCase {
    const char* name;
    SdlInput::Geometry geometry;
    Vector2 window;
    Vector2 screen;
};

class PointerConversion : public testing::TestWithParam<PointCase> {};

TEST_P(PointerConversion, WindowPointsBecomeOutputPixelsFromTheBottomLeft) {
    const PointCase& c = GetParam();
    EXPECT_EQ(SdlInput::ToScreen(c.window.x, c.window.y, c.geometry), c.screen);
}

// The geometry holds the window size, then the output size. Each axis is scaled by its own ratio
// and y is then flipped in output pixels. For UnevenRatio the ratios are 1.5 and 2, so (500, 100)
// becomes x = 750 and y = 1000 - 200 = 800.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointerConversion,
    testing::Values(PointCase{"TopLeft", {1280, 800, 1280, 800}, {0, 0}, {0, 800}},
                    PointCase{"BottomRight", {1280, 800, 1280, 800}, {1280, 800}, {1280, 0}},
                    // A Retina-like display: the window has half the output's pixels each way.
                    PointCase{"HighDensity", {640, 400, 1280, 800}, {100, 50}, {200, 700}},
                    PointCase{"HighDensityCentre", {1170, 540, 2340, 1080}, {585, 270}, {1170, 540}},
                    PointCase{"UnevenRatio", {1000, 500, 1500, 1000}, {500, 100}, {750, 800}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlPlatformTest, F11AndAltEnterSwitchFullScreenAndStayOutOfTheGame) {
    SdlWindow& window = platform.window();
    ASSERT_FALSE(window.fullscreen());
    Push(Key(SDLK_F11));
    platform.RunFrame();
    EXPECT_TRUE(window.fullscreen());
    // The last argument marks an automatic repeat. If repeats counted, holding F11 would flip the
    // mode back and forth.
    Push(Key(SDLK_F11, KMOD_NONE, 1));
    platform.RunFrame();
    EXPECT_TRUE(window.fullscreen()) << "a held key switches once";
    Push(Key(SDLK_RETURN, KMOD_LALT));
    platform.RunFrame();
    EXPECT_FALSE(window.fullscreen());
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return)) << "Alt+Enter submits nothing";
    // Compared with the renderer's own output size rather than fixed numbers, so that the check
    // holds whatever size the window comes back to.
    EXPECT_EQ(engine.screenWidth(), window.renderer().outputWidth()) << "the screen follows the window";

    Push(Key(SDLK_RETURN));
    platform.RunFrame();
    EXPECT_FALSE(window.fullscreen());
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return)) << "Enter alone is the game's";
}

TEST(SdlWindowTest, OpensOnTheWholeScreenWhenAsked) {
    SdlWindow::Options options = Offscreen().window;
    options.fullscreen = true;
    SdlWindow window(options);
    EXPECT_TRUE(window.fullscreen());
}

struct KeyCase {
    const char* name;
    int keycode;
    int scancode;
    KeyCode expected;
};

class KeyMapping : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyMapping, MapsSdlKeysToEngineKeys) {
    EXPECT_EQ(SdlInput::ToKeyCode(GetParam().keycode, GetParam().scancode), GetParam().expected);
}

// Letters follow the keycode, so Z at the W position is still Z. The top-row digits follow the
// scancode, because some layouts put other characters there: '&' on the 1 key is Alpha1. Several
// SDL keys may share an engine key, and one without a counterpart gives None.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyMapping,
    testing::Values(KeyCase{"LetterByLabel", SDLK_z, SDL_SCANCODE_W, KeyCode::Z},
                    KeyCase{"DigitByPosition", '&', SDL_SCANCODE_1, KeyCode::Alpha1},
                    KeyCase{"Zero", 0xE0, SDL_SCANCODE_0, KeyCode::Alpha0},
                    KeyCase{"KeypadEnter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KeyCode::Return},
                    KeyCase{"AndroidBack", SDLK_AC_BACK, SDL_SCANCODE_AC_BACK, KeyCode::Escape},
                    KeyCase{"Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
                    KeyCase{"LeftShift", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
                    KeyCase{"Unused", SDLK_F1, SDL_SCANCODE_F1, KeyCode::None}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlPlatformTest, FocusAndMinimizeBecomeApplicationEvents) {
    std::vector<std::string> seen;
    Application::focusChanged().Subscribe([&](bool focus) { seen.push_back(focus ? "focus" : "blur"); });
    Application::pauseChanged().Subscribe([&](bool paused) { seen.push_back(paused ? "pause" : "resume"); });
    Push(Button(SDL_MOUSEBUTTONDOWN, 1, 1));
    platform.RunFrame();
    EXPECT_TRUE(probe.held);
    Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Push(Window(SDL_WINDOWEVENT_MINIMIZED));
    // The repeated minimize must not notify again: the list expected at the end has a single
    // "pause".
    Push(Window(SDL_WINDOWEVENT_MINIMIZED));
    platform.RunFrame();
    EXPECT_FALSE(probe.held) << "losing focus lets go of what was held";
    Push(Window(SDL_WINDOWEVENT_RESTORED));
    Push(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    platform.RunFrame();
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

TEST_F(SdlPlatformTest, FramesAreShownWhileTheSceneChangesAndCanBeSeen) {
    GameObject& camera = GameObject::Create("camera");
    // Moves the camera back along z so that the box at z = 0 lies in front of it.
    camera.transform().SetPosition({0, 0, -10});
    camera.AddComponent<Camera>();
    GameObject& box = GameObject::Create("box");
    auto& sprite = box.AddComponent<SpriteRenderer>();
    sprite.SetSprite(Sprite::Create(Texture::FromPixels(1, 1, {255, 0, 0, 255}), 1));
    // Runs one frame and tells whether it was shown, so each call below advances the scene by a
    // frame and their order matters.
    const auto shown = [&] {
        platform.RunFrame();
        return platform.shownLastFrame();
    };
    EXPECT_TRUE(shown());
    EXPECT_FALSE(shown()) << "nothing changed";
    Push(Button(SDL_MOUSEBUTTONDOWN, 1, 1));
    EXPECT_FALSE(shown()) << "input that changes nothing drawn";
    box.transform().SetPosition({1, 0, 0});
    EXPECT_TRUE(shown()) << "moved";
    Push(Window(SDL_WINDOWEVENT_EXPOSED));
    EXPECT_TRUE(shown()) << "the window may have lost what it showed";
    Push(Window(SDL_WINDOWEVENT_MINIMIZED));
    // The box moves while minimized, and that frame is not shown. Restoring shows one frame, after
    // which the scene counts as still again.
    box.transform().SetPosition({2, 0, 0});
    EXPECT_FALSE(shown()) << "minimized";
    Push(Window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_TRUE(shown()) << "shown again";
    EXPECT_FALSE(shown());
}

// What the game keeps when it quits, the way its own quit hooks do.
class QuitSaver : public Component {
public:
    // Borrowed from the test, which must set it before the quit and keep the store alive until the
    // hook has run.
    SettingsStore* store = nullptr;

protected:
    void OnApplicationQuit() override { store->SetString("last", "saved on quit"); }
};

// A type of 0 stands for the game's own Quit instead of an SDL event. The window event has a
// meaning only when the type is SDL_WINDOWEVENT.
struct EndCase {
    const char* name;
    Uint32 type;
    Uint8 windowEvent;
};

// Adds the parameter through WithParamInterface because the fixture already derives from
// testing::Test, which TestWithParam would bring in a second time.
class RunEnd : public SdlPlatformTest, public testing::WithParamInterface<EndCase> {};

// Closing the window, the system's quit and the game's own Quit all take the quit notification: the
// hooks run once and what they save is on disk.
TEST_P(RunEnd, EndsTheRunThroughTheQuitNotificationOnce) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("quillane-quit-" + std::string(GetParam().name) + ".json");
    // A file left by an interrupted run could already hold the expected value and let the test
    // pass without any save.
    std::filesystem::remove(file);
    SettingsStore store(file);
    GameObject::Create("saver").AddComponent<QuitSaver>().store = &store;
    int quits = 0;
    Application::quitting().Subscribe([&] { ++quits; });
    ASSERT_TRUE(platform.RunFrame());
    if (GetParam().type == 0) {
        Application::Quit();
    } else {
        SDL_Event end{};
        end.type = GetParam().type;
        end.window.event = GetParam().windowEvent;
        end.window.windowID = SDL_GetWindowID(platform.window().window());
        Push(end);
    }
    EXPECT_FALSE(platform.RunFrame());
    // Another frame after the end must still report false and must not send the notification
    // again, which the count of 1 confirms.
    EXPECT_FALSE(platform.RunFrame());
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(Application::isQuitting());
    // A new store reads the file afresh, so the value must have reached the disk and not just the
    // first store's memory.
    EXPECT_EQ(SettingsStore(file).GetString("last"), "saved on quit");
    std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(Ways, RunEnd,
                         testing::Values(EndCase{"WindowClosed", SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE},
                                         EndCase{"SystemQuit", SDL_QUIT, 0}, EndCase{"GameQuit", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlPlatformTest, TheSoundCardOpensOnceTheFirstFrameIsShown) {
    EXPECT_FALSE(platform.audio().isOpen()) << "the first picture does not wait for it";
    platform.RunFrame();
    EXPECT_TRUE(platform.audio().isOpen());
}

TEST_F(SdlPlatformTest, ApplicationQuitEndsTheRun) {
    EXPECT_TRUE(platform.RunFrame());
    Application::Quit();
    EXPECT_FALSE(platform.RunFrame());
    // The run has already ended, so Run must return without waiting for another quit; otherwise
    // this test would hang.
    EXPECT_EQ(platform.Run(), 0) << "returns at once";
}

TEST_F(SdlPlatformTest, RealClockGivesBoundedSteps) {
    platform.RunFrame();
    SDL_Delay(5);
    platform.RunFrame();
    // The bound lies a little under the 5 ms delay to leave room for clock rounding. The upper one
    // caps a step at a third of a second, however slow the machine.
    EXPECT_GT(engine.time().unscaledDeltaTime(), 0.004f);
    EXPECT_LE(engine.time().unscaledDeltaTime(), 1.0f / 3);
}

} // namespace
