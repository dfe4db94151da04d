/*
 * Covers small components of the application shell: the full-screen scale, the low-memory trigger,
 * the quit event, the version label and activation at wake-up. The scale is a static calculation
 * tested from a table. The others run in the engine, where a fake library cache installed in a
 * global slot records the calls it gets.
 */
#include "AppFixture.h"

#include "app/ActivationOnAwakeSetter.h"
#include "app/AppVersion.h"
#include "app/FullScreenScaler.h"
#include "app/ILibraryCache.h"
#include "app/LowMemoryTrigger.h"
#include "app/SceneLabel.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Installed.h"
#include "platform/core/LogCapture.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"

namespace Quillane {
namespace {

// The rows fit base times the larger of 1 and (width / height) / ratio. For base 2 and ratio 1.6,
// a 1600x800 screen has aspect 2, so the scale is 2 * 2 / 1.6 = 2.5. At 1024x768 the aspect is
// about 1.33, below the ratio, and the base is kept.
TEST(FullScreenScaler, GrowsOnlyOnScreensWiderThanItsRatio) {
    const struct {
        float base, ratio;
        int width, height;
        float scale;
    } cases[] = {
        {1, 1, 800, 800, 1},                                 // as wide as the ratio
        {1, 1, 1600, 800, 2},                                // twice as wide
        {2, 1.6f, 1280, 800, 2},                             // 16:10 at a 16:10 ratio
        {2, 1.6f, 1600, 800, 2.5f}, {1, 1.6f, 1024, 768, 1}, // narrower: the base scale
        {1, 1, 800, 0, 1},                                   // no screen height: no division
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(FullScreenScaler::ScaleFor(c.base, c.ratio, c.width, c.height), c.scale)
            << c.width << "x" << c.height;
}

// The library's caches, recording each release.
class FakeLibraryCache final : public ILibraryCache {
public:
    std::vector<bool> releases;
    void Release(bool libraryHomeActive) override { releases.push_back(libraryHomeActive); }
};

class ShellComponentsTest : public AppFixture {
protected:
    void TearDown() override {
        // The slot is reached statically, so it is emptied here even when a test stops early;
        // otherwise the next test could find this fake.
        Installed<ILibraryCache>::Install(nullptr);
        AppFixture::TearDown();
    }
};

TEST_F(ShellComponentsTest, LowMemoryReleasesTheLibraryUnlessItsHomeIsShown) {
    auto library = std::make_shared<FakeLibraryCache>();
    Installed<ILibraryCache>::Install(library);
    Step(); // the trigger subscribes at start
    for (auto scene : {SceneLabel::LibraryHome, SceneLabel::Terrier}) {
        SceneManager::LoadScene(scene);
        LogCapture log;
        engine.NotifyLowMemory();
        EXPECT_TRUE(log.Contains("LOW MEMORY")) << scene;
    }
    // Release is called once in each scene. What differs is the flag, true while the library home
    // is the active scene.
    EXPECT_EQ(library->releases, (std::vector<bool>{true, false}));
    // The local shared pointer keeps the fake alive after it leaves the slot, so its record can
    // still be read below.
    Installed<ILibraryCache>::Install(nullptr);
    engine.NotifyLowMemory(); // without a library manager: only the log and the unused assets
    EXPECT_EQ(library->releases.size(), 2u);
}

TEST_F(ShellComponentsTest, QuitIsReported) {
    Step();
    engine.NotifyQuit();
    EXPECT_EQ(CountEvents("application.quit.click"), 1);
}

TEST_F(ShellComponentsTest, VersionAndActivationAtWakeUp) {
    GameObject& object = GameObject::CreateWithTransform<RectTransform>("Version");
    // Waking is held back until the text, the version component and the list of objects are all in
    // place.
    object.SetActive(false);
    auto& text = object.AddComponent<Text>();
    object.AddComponent<AppVersion>();
    GameObject& shown = GameObject::Create("Shown");
    shown.SetActive(false);
    // Starts active, unlike "Shown", so the test tells setting active apart from toggling.
    GameObject& hidden = GameObject::Create("Hidden");
    auto& setter = object.AddComponent<ActivationOnAwakeSetter>();
    setter.objects = {shown, hidden};
    object.SetActive(true);
    EXPECT_EQ(text.text(), "v." + std::string(Application::version()));
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_TRUE(hidden.activeSelf()); // activates = true sets every listed object active
}

} // namespace
} // namespace Quillane
