/*
 * Checks the table of scenes against the scene manager, then loads its entries one after the other
 * and scans what they log for words that signal trouble. The first test guards names and build
 * indices, the second the building of the scenes themselves.
 */
#include "AppFixture.h"

#include "app/SceneLabel.h"
#include "platform/core/LogCapture.h"

#include <set>

namespace Quillane {
namespace {

using AppScenes = AppFixture;

TEST_F(AppScenes, EverySceneIsRegisteredOnceInBuildOrder) {
    const auto& table = SceneTable();
    EXPECT_EQ(table.front().name, SceneLabel::Splash);
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The second member of insert's result is false for a name already in the set, which
        // exposes duplicates.
        EXPECT_TRUE(names.insert(table[i].name).second) << table[i].name;
        EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(static_cast<int>(i)), table[i].name);
    }
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), static_cast<int>(table.size()));
    for (auto name : {SceneLabel::Home, SceneLabel::Loading, SceneLabel::Skate, SceneLabel::LevelEnd,
                      SceneLabel::GamesIntroduction, SceneLabel::LibraryHome, SceneLabel::LibraryReader})
        EXPECT_TRUE(names.count(name)) << name;
}

TEST_F(AppScenes, EverySceneBuildsWithoutAnError) {
    Loading::sceneToLoad = std::string(SceneLabel::Home); // what the loading screen loads when shown alone
    for (const auto& entry : SceneTable()) {
        // A new capture for each entry, opened before the load, ties a message logged during
        // building to its scene.
        LogCapture log;
        SceneManager::LoadScene(entry.name);
        Step(2);
        // The search is case-sensitive; "rror" matches both "Error" and "error".
        for (const auto& line : log.lines())
            for (const char* trouble : {"not found", "refused", "unreadable", "missing", "couldn't", "rror"})
                EXPECT_EQ(line.find(trouble), std::string::npos) << entry.name << ": " << line;
    }
}

} // namespace
} // namespace Quillane
