// Journey steps played on a small screen: where taps and drags land, what counts as visible, and the
// message of each step that cannot go as written.

#include "journey/JourneyRunner.h"
#include "GuiBox.h"
#include "journey/PlatformJourneyDevice.h"

#include "journey/JourneyParser.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

namespace Quillane {
namespace {

namespace fs = std::filesystem;

// Where the pointer went down and up, in Input's points (origin bottom-left).
class PointerProbe : public Component {
public:
    // One entry for each press, which lets a test tell a single tap from a repeated one. Tests
    // that play several lines clear both lists in between.
    std::vector<Vector2> downs;
    std::vector<Vector2> ups;

protected:
    void Update() override {
        // These calls are true only in the frame of the change, so a button held over many frames
        // adds a single entry.
        if (Input::GetMouseButtonDown(0)) downs.push_back(Input::mousePosition());
        if (Input::GetMouseButtonUp(0)) ups.push_back(Input::mousePosition());
    }
};

// Shows its label from a given frame on.
class LateLabel : public Component {
public:
    // Compared with the engine's running frame count, so a test adds the frames it wants to the
    // current count. At 0 the component acts from its first update.
    int fromFrame = 0;
    GameObject* label = nullptr;
    // It runs again in each later frame, not just once, so what it does must bear repeating.
    std::function<void()> onFrame; // or this, from that frame on

protected:
    void Update() override {
        if (Time::frameCount() < fromFrame) return;
        if (label) label->SetActive(true);
        if (onFrame) onFrame();
    }
};

// The screen has one object for each way of being found or missed. Play parses a line and runs it
// against that screen, and the probe tells what the pointer did. An empty answer from Play means
// the step succeeded.
class JourneyRunnerTest : public testing::Test {
protected:
    // A 320x200 screen: a button "OkButton" labelled "Valider" at (20, 20) y-up, 100x40; texts with
    // French spaces; hidden texts; a name and a text "Pareil" in two places; the world text "d" at
    // (2, 1), 20 pixels a unit.
    JourneyRunnerTest() {
        auto& camera = GameObject::Create("Camera");
        // World text is placed on the screen through the main camera, which is found by this tag.
        camera.SetTag(Camera::MainCameraTag);
        camera.AddComponent<Camera>();
        auto& world = GameObject::Create("Pea");
        // From the middle of the screen, (160, 100), this is 40 pixels right and 20 up: the tap on
        // "d" is expected at (200, 120).
        world.transform().SetPosition({2, 1, 0});
        world.AddComponent<TextMesh>().SetText("d");

        auto& canvasObject = GameObject::CreateWithTransform<RectTransform>("Canvas");
        // One canvas unit is one pixel, so the areas below can be read as screen places. The
        // button's middle is (20 + 50, 20 + 20) = (70, 40).
        canvasObject.AddComponent<Canvas>().SetScaleMode(Canvas::ScaleMode::ConstantPixelSize);
        root = static_cast<RectTransform*>(&canvasObject.transform());
        Label(Box(*root, "OkButton", {20, 20, 100, 40}), "Valider");
        // French sets a narrow no-break space before the question mark. Journeys are written with
        // a plain space and still have to find this label.
        Label(*root, "Mot de passe oublié\u202F?", {150, 20, 150, 30});
        Label(*root, "J’ai déjà un compte", {150, 60, 150, 30});
        // The same word is once an object's name and once a text, with the middles at (20, 170)
        // and (220, 170). A tap on it has two places to go and must be refused.
        Box(*root, "Pareil", {0, 150, 40, 40});
        Label(*root, "Pareil", {200, 150, 40, 40});
        // Here the name and the text share one middle, (80, 170), so they count as one place and
        // the tap goes through.
        Label(Box(*root, "Double", {60, 150, 40, 40}), "Double");
        auto& faded = Box(*root, "Faded", {0, 100, 100, 40});
        faded.gameObject().AddComponent<CanvasGroup>().SetAlpha(0);
        Label(faded, "Caché");
        Label(*root, "Éteint", {0, 100, 100, 40}).gameObject().SetActive(false);
        // The box starts at x = 400 on a screen 320 wide, so it is active and opaque but wholly
        // out of view.
        Label(*root, "Dehors", {400, 100, 100, 40});
        auto& closed = GameObject::CreateWithTransform<RectTransform>("Closed modal");
        // This canvas is separate from the main one, so switching it off hides its label and
        // nothing else.
        closed.AddComponent<Canvas>().SetEnabled(false);
        Label(static_cast<RectTransform&>(closed.transform()), "Fermé", {0, 0, 100, 40});
        probe = &GameObject::Create("Probe").AddComponent<PointerProbe>();
        platform.Step();
    }
    ~JourneyRunnerTest() override {
        // With an error code, remove_all does not throw from the destructor. Tests that take no
        // screenshot have no folder to remove, and that is no failure.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    RectTransform& Box(RectTransform& parent, const std::string& name, Rect area) {
        return MakeBox(parent, name, area);
    }
    // A text filling `parent`.
    Text& Label(RectTransform& parent, const std::string& text) {
        // The object is called "Label" whatever it shows, so its name is not a second match for
        // its text. It fills its parent, which gives both the same middle: a tap by name and one
        // by label land on the same point.
        auto& object = GameObject::CreateWithTransform<RectTransform>("Label");
        object.transform().SetParent(&parent, false);
        static_cast<RectTransform&>(object.transform()).Stretch();
        Text& label = object.AddComponent<Text>();
        label.SetText(text);
        return label;
    }
    Text& Label(RectTransform& parent, const std::string& text, Rect area) {
        // The added word keeps the box's name different from the text it holds.
        return Label(Box(parent, text + " box", area), text);
    }

    // A faulty line throws in the parser and fails the test. A line without a step gives a message
    // that is not empty, so it cannot be taken for success.
    std::string Play(const char* line) {
        const auto step = JourneyParser::ParseLine(line, 1);
        return step ? runner.Play(*step) : "not a step";
    }

    // The process number keeps test programs that run at the same time out of each other's folder.
    const fs::path folder =
        fs::temp_directory_path() / ("quillane-journey-runner-" + std::to_string(getpid()));
    std::vector<std::string> levelsOpened;
    // The order of these members matters: the platform takes the engine, the device the platform
    // and the runner the device, so each must be built before the next and go after it. All of
    // them exist by the time the constructor's body creates objects.
    Engine engine;
    HeadlessPlatform platform{engine, {320, 200, QUILLANE_TEST_CONTENT_DIR, 1, false}};
    PlatformJourneyDevice<HeadlessPlatform> device{platform};
    RectTransform* root = nullptr;
    PointerProbe* probe = nullptr;
    // The runner hands over a function to call with the differences. It is kept here instead of
    // being called at once, so that a test can let frames pass first.
    std::vector<std::function<void(std::string)>> inventoryChecks; // answered by the test
    // The runner reaches the game through two functions. The first tells whether the level exists,
    // and here only "Hangman:9" does; the second starts an inventory check and returns before
    // there is an answer.
    JourneyRunner runner{device,
                         {folder,
                          {[this](std::string_view level) {
                               levelsOpened.emplace_back(level);
                               return level == "Hangman:9";
                           },
                           [this](std::function<void(std::string)> answer) {
                               inventoryChecks.push_back(std::move(answer));
                           }}}};
};

TEST_F(JourneyRunnerTest, TapsLandOnTheNamedOrLabelledObjectOrThePoint) {
    struct Case {
        const char* line;
        Vector2 at; // y up
    };
    // The journey counts y from the top and the probe from the bottom, so 10,190 on a screen 200
    // high is expected at (10, 10). Named targets are hit in the middle of their area.
    const Case cases[] = {
        {"tap Valider", {70, 40}},
        {"tap OkButton", {70, 40}},
        {"tap \"Mot de passe oublié ?\"", {225, 35}}, // a narrow no-break space read as a space
        {"tap \"J'ai déjà un compte\"", {225, 75}},   // ’ read as '
        {"tap Double", {80, 170}},                    // its name and its label are one place
        {"tap d", {200, 120}},                        // world text, through the camera
        {"tap 10,190", {10, 10}},                     // from the top-left
    };
    for (const Case& c : cases) {
        probe->downs.clear();
        probe->ups.clear();
        EXPECT_EQ(Play(c.line), "") << c.line;
        // Exactly one press and one release: a tap that pressed twice would land in the right
        // place and still be wrong.
        ASSERT_EQ(probe->downs.size(), 1u) << c.line;
        ASSERT_EQ(probe->ups.size(), 1u) << c.line;
        EXPECT_EQ(probe->downs[0], c.at) << c.line;
        EXPECT_EQ(probe->ups[0], c.at) << c.line;
    }
}

TEST_F(JourneyRunnerTest, DragsPressAtTheStartAndReleaseAtTheEnd) {
    const auto frame = Time::frameCount();
    EXPECT_EQ(Play("drag Valider to 300,100 over 4"), "");
    // The count covers the whole step, so "over 4" sets the moves alone, and the press and the
    // release each take a frame of their own.
    EXPECT_EQ(Time::frameCount() - frame, 6); // press, four moves, release
    ASSERT_EQ(probe->downs.size(), 1u);
    EXPECT_EQ(probe->downs[0], (Vector2{70, 40}));
    ASSERT_EQ(probe->ups.size(), 1u);
    // The end point, y = 100, is the middle of the height and reads the same from the top and from
    // the bottom.
    EXPECT_EQ(probe->ups[0], (Vector2{300, 100}));
}

TEST_F(JourneyRunnerTest, AStepThatCannotGoAsWrittenSaysWhy) {
    struct Case {
        const char* line;
        const char* message; // a part of it
    };
    // Messages list visible texts with plain spaces and straight apostrophes, the form in which
    // they can be typed into a journey. The places given for "Pareil" are counted from the top for
    // the same reason: a middle at y = 170 is told as 30.
    const Case cases[] = {
        {"tap Absent",
         "nothing on the screen is named or shows \"Absent\"; visible texts: \"d\", \"Valider\", "
         "\"Mot de passe oublié ?\", \"J'ai déjà un compte\", \"Pareil\", \"Double\""},
        {"tap Caché", "nothing on the screen is named or shows \"Caché\""}, // under a transparent group
        {"tap Éteint", "nothing on the screen"},                            // inactive
        {"tap Dehors", "nothing on the screen"},                            // off the screen
        {"tap Fermé", "nothing on the screen"},                             // on a disabled canvas
        {"tap Pareil", "2 objects are named or show \"Pareil\", at 20,30, 220,30: tap a point instead"},
        {"tap 321,10", "point 321,10 is off the 320x200 screen"},
        {"drag Valider to Absent", "nothing on the screen is named or shows \"Absent\""},
        {"expect scene Ailleurs", "no scene \"Ailleurs\" (loaded: \"Untitled\")"},
        {"expect text Caché", "no visible text contains \"Caché\"; visible texts: \"d\", \"Valider\""},
        {"wait until text Jamais within 3",
         "no visible text contains \"Jamais\" within 3 frames; visible texts:"},
        {"wait until scene Ailleurs within 2",
         "no scene \"Ailleurs\" within 2 frames (loaded: \"Untitled\")"},
        {"open level Hangman:99", "there is no level \"Hangman:99\""},
        {"wait until shown Caché within 2", "nothing on the screen is named or shows \"Caché\""},
    };
    for (const Case& c : cases) {
        const std::string message = Play(c.line);
        EXPECT_NE(message.find(c.message), std::string::npos) << c.line << "\n  told: " << message;
    }
    // This also covers the drag to "Absent": its start exists, yet nothing was pressed, so both
    // ends are looked up before the pointer goes down.
    EXPECT_TRUE(probe->downs.empty()); // none of them touched the screen

    // Both game functions are left empty here. The runner has to notice that and answer with a
    // message, because calling an empty std::function throws.
    JourneyRunner levelless(device, {folder, {}});
    EXPECT_EQ(levelless.Play(*JourneyParser::ParseLine("open level Hangman:9", 1)),
              "this run cannot open levels");
    EXPECT_EQ(levelless.Play(*JourneyParser::ParseLine("expect inventory", 1)),
              "this run cannot read the inventory");
}

TEST_F(JourneyRunnerTest, ExpectationsReadWhatIsShownNow) {
    EXPECT_EQ(Play("expect scene Untitled"), "");
    // A part is enough, and the plain space in the journey matches the narrow one on the screen.
    EXPECT_EQ(Play("expect text \"passe oublié ?\""), ""); // a part of a label
    EXPECT_EQ(Play("expect text \"J’ai déjà\""), "");
    EXPECT_EQ(Play("open level Hangman:9"), "");
    // The level is passed on as it was written; splitting it into type and number is not the
    // runner's work.
    EXPECT_EQ(levelsOpened, (std::vector<std::string>{"Hangman:9"}));
}

TEST_F(JourneyRunnerTest, AWaitEndsAsSoonAsItsTextShowsOrAfterItsFrames) {
    Text& late = Label(*root, "Enfin", {150, 100, 100, 40});
    late.gameObject().SetActive(false);
    auto& timer = GameObject::Create("Timer").AddComponent<LateLabel>();
    timer.label = &late.gameObject();
    // The constructor has already let a frame pass, so the moment is counted from now and not from
    // 0.
    timer.fromFrame = static_cast<int>(Time::frameCount()) + 5;

    const auto start = Time::frameCount();
    EXPECT_NE(Play("wait until text Enfin within 3"), "");
    // A wait that fails uses up its frames exactly, neither giving up early nor running one over.
    EXPECT_EQ(Time::frameCount() - start, 3);
    EXPECT_EQ(Play("wait until text Enfin within 30"), "");
    // The label appears in the fifth frame after the start. The first wait took three, so this one
    // ends after two more and leaves the rest of its 30 unused.
    EXPECT_EQ(Time::frameCount() - start, 5);
    EXPECT_EQ(Play("wait 7"), "");
    // A plain wait takes the number it names: 5 + 7 = 12.
    EXPECT_EQ(Time::frameCount() - start, 12);
}

TEST_F(JourneyRunnerTest, ScreenshotsGoIntoTheFolderAsPng) {
    EXPECT_EQ(Play("screenshot first"), "");
    // The test never makes the folder, so this file also shows that the runner creates it when
    // needed.
    std::ifstream png(folder / "first.png", std::ios::binary);
    char signature[4] = {};
    png.read(signature, 4);
    // A PNG file starts with a byte that is not text, followed by the letters PNG, so the
    // comparison skips the first byte.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");

    // A file where the folder should be.
    fs::remove_all(folder);
    // The stream is a temporary and closes at the end of this statement, so the file is in place
    // before the step tries to write below it.
    std::ofstream(folder.string()) << "not a folder";
    EXPECT_NE(Play("screenshot second").find("cannot write"), std::string::npos);
}

// The inventory check asks the game, lets frames pass until it answers, and fails with what differs.
TEST_F(JourneyRunnerTest, TheInventoryCheckWaitsForTheGamesAnswer) {
    // An empty text of differences means both inventories agree, and the step then succeeds with
    // an empty message. Any other text is added below a fixed first line.
    struct Case {
        std::string differences;
        std::string message;
    };
    const Case cases[] = {{"", ""},
                          {"Apple: 2 here, 3 there\n",
                           "the child's inventory differs from the server's:\nApple: 2 here, 3 there\n"}};
    auto& answerer = GameObject::Create("Answerer").AddComponent<LateLabel>();
    std::string differences;
    // The function holds references to the locals of this test, so the loop can change the answer
    // and its frame without replacing the function.
    answerer.onFrame = [&] {
        // Frames can run before the step has asked, and front() on an empty list is undefined, so
        // the list is checked first.
        if (!inventoryChecks.empty() && Time::frameCount() >= answerer.fromFrame)
            inventoryChecks.front()(differences);
    };
    for (const Case& c : cases) {
        // The question of the case before must go, or front() would answer that one again and the
        // new step would not get its reply.
        inventoryChecks.clear();
        differences = c.differences;
        const auto frame = Time::frameCount();
        // The answer comes three frames late on purpose. A runner that did not let frames pass
        // while waiting would never reach it.
        answerer.fromFrame = static_cast<int>(frame) + 3;
        EXPECT_EQ(Play("expect inventory"), c.message);
        // At least three, not exactly: the test does not fix how many frames the step takes once
        // it has its answer.
        EXPECT_GE(Time::frameCount() - frame, 3); // frames passed while it waited
    }
}

// "wait until shown" looks for a name or a label, as a tap does, where "wait until text" searches
// the visible texts. The label turns active after five frames, well inside the 20 allowed, so the
// empty result means it was noticed in time.
TEST_F(JourneyRunnerTest, AWaitForSomethingShownEndsOnceItIs) {
    Text& late = Label(*root, "Plus tard", {150, 100, 100, 40});
    late.gameObject().SetActive(false);
    auto& timer = GameObject::Create("Timer").AddComponent<LateLabel>();
    timer.label = &late.gameObject();
    timer.fromFrame = static_cast<int>(Time::frameCount()) + 5;
    EXPECT_EQ(Play("wait until shown \"Plus tard\" within 20"), "");
}

} // namespace
} // namespace Quillane
