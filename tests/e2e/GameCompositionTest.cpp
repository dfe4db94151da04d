// The game as the executable assembles it: the scene table, every scene built in turn, and the
// executable's own command line.

#include "app/AppSettings.h"
#include "app/Loading.h"
#include "app/SceneLabel.h"
#include "backend/Account.h"
#include "composition/Composition.h"
#include "composition/SceneTable.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Resources.h"
#include "platform/io/SettingsStore.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>

namespace Quillane {
namespace {

namespace fs = std::filesystem;

// Checks the assembled game in two ways. The fixture composes the whole game on a headless
// platform over a temporary data folder, and its tests walk the scene table to check registration,
// the log of each scene and the pixels of a frame left standing. The last test uses no fixture: it
// starts the built executable through the shell and judges it by exit code and screenshot file.
// Engine and platform are members, so they exist before SetUp composes the game and outlive
// TearDown.
class GameCompositionTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quillane-composition-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        // mkdtemp fills in the X's in place, so the folder's name can be taken from the pattern
        // only after the call.
        folder = pattern;
        DataFolder::Override(folder);
        // Nothing listens there: no call of the account reaches a real server.
        SettingsStore::Main().SetString(AppSettings::BackendBaseUrl, "http://127.0.0.1:9/");
        Resources::SetRoot(QUILLANE_TEST_CONTENT_DIR);
        Account::Reset();
        ComposeGame();
    }
    void TearDown() override {
        Account::Reset();
        DataFolder::Override({});
        // With an error code remove_all reports a failure there instead of throwing, so a failed
        // clean-up cannot fail the test.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    fs::path folder;
    Engine engine;
    HeadlessPlatform platform{engine, {1280, 800, QUILLANE_TEST_CONTENT_DIR, 1, false}};
};

TEST_F(GameCompositionTest, EverySceneIsRegisteredOnceInBuildOrder) {
    const auto& table = SceneTable();
    EXPECT_EQ(table.front().name, SceneLabel::Splash);
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // insert gives false for a name already in the set, which is how a scene listed twice
        // shows up.
        EXPECT_TRUE(names.insert(table[i].name).second) << table[i].name;
        EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(static_cast<int>(i)), table[i].name);
    }
    // The loop sees only the table's rows; equal counts rule out a scene registered beyond them.
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), static_cast<int>(table.size()));
    for (auto name :
         {SceneLabel::Home, SceneLabel::Loading, SceneLabel::Skate, SceneLabel::Hangman, SceneLabel::LevelEnd,
          SceneLabel::GamesIntroduction, SceneLabel::LibraryHome, SceneLabel::LibraryReader})
        EXPECT_TRUE(names.count(name)) << name;
}

TEST_F(GameCompositionTest, EverySceneBuildsWithoutAnError) {
    Loading::sceneToLoad = std::string(SceneLabel::Home); // what the loading screen loads when shown alone
    for (const auto& entry : SceneTable()) {
        // A new capture for each scene, so that a bad line is reported under the scene that wrote
        // it.
        LogCapture log;
        SceneManager::LoadScene(entry.name);
        platform.RunFrames(2);
        // The last pattern lacks its first letter to match both "Error" and "error".
        for (const auto& line : log.lines())
            for (const char* trouble : {"not found", "refused", "unreadable", "missing", "couldn't", "rror"})
                EXPECT_EQ(line.find(trouble), std::string::npos) << entry.name << ": " << line;
    }
}

// The renderer keeps an unchanged frame on screen and its uploads and rasters from frame to frame: a
// still scene must look, pixel for pixel, as it does drawn afresh with every cache emptied.
TEST_F(GameCompositionTest, AStillSceneKeptOnScreenLooksAsItDoesDrawnAfresh) {
    auto& renderer = dynamic_cast<SdlRenderer&>(platform.renderer());
    for (auto name : {SceneLabel::Home, SceneLabel::GamesIntroduction}) {
        SceneManager::LoadScene(name);
        // Until a frame is not shown: nothing moves any more and the picture is the one kept.
        long long shown = -1;
        // Stops once a step leaves the count as it was: 40 before the step and 40 after it means
        // that frame was not shown. The bound of 1200 frames ends the wait for a scene that keeps
        // moving, and the assertion after the loop tells the two exits apart.
        for (int frame = 0; frame < 1200 && renderer.shownFrameCount() != shown; ++frame) {
            shown = renderer.shownFrameCount();
            platform.Step();
        }
        ASSERT_EQ(renderer.shownFrameCount(), shown) << name << " never holds still";
        const Texture kept = renderer.ReadPixels();
        renderer.DropUploads();
        renderer.Invalidate();
        platform.Step();
        const Texture fresh = renderer.ReadPixels();
        // Equal sizes come first because the loop below indexes both pixel arrays by the length of
        // the first.
        ASSERT_EQ(kept.width(), fresh.width());
        ASSERT_EQ(kept.height(), fresh.height());
        const auto& a = kept.pixels();
        const auto& b = fresh.pixels();
        std::size_t differing = 0;
        // Four bytes make a pixel, so i = 8 is the third one, and a pixel wrong in several
        // channels counts once.
        for (std::size_t i = 0; i < a.size(); i += 4)
            if (!std::equal(a.begin() + i, a.begin() + i + 4, b.begin() + i)) ++differing;
        EXPECT_EQ(differing, 0u) << name;
    }
}

TEST(QuillaneExecutable, HeadlessRunWritesAScreenshotAndRefusesUnknownScenes) {
    const fs::path exe = fs::path(QUILLANE_TEST_BINARY_DIR) / "src" / "quillane";
    const fs::path dir = fs::path(QUILLANE_TEST_BINARY_DIR) / "screenshots";
    fs::create_directories(dir);
    // The process id in the name keeps test processes running side by side out of each other's
    // data.
    const fs::path data = fs::temp_directory_path() / ("quillane-exe-" + std::to_string(::getpid()));
    const fs::path shot = dir / "cli-home.png";
    // A picture left by an earlier run would satisfy the existence check below.
    fs::remove(shot);
    const std::string base = exe.string() + " --headless --data " + data.string();
    EXPECT_EQ(
        std::system(
            (base + " --scene Home --frames 2 --screenshot " + shot.string() + " >/dev/null 2>&1").c_str()),
        0);
    EXPECT_TRUE(fs::exists(shot));
    const int unknown = std::system((base + " --scene Nowhere >/dev/null 2>&1").c_str());
    // system returns a wait status, not the exit code: on Linux an exit with 2 comes back as 512.
    // The code can be read from it only when the process ended normally, hence this check first.
    EXPECT_TRUE(WIFEXITED(unknown));
    EXPECT_EQ(WEXITSTATUS(unknown), 2);
    fs::remove_all(data);
}

} // namespace
} // namespace Quillane
