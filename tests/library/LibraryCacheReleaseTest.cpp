/*
 * Checks what LibraryCacheRelease leaves behind when the library is left, for the home and for
 * elsewhere. Each test gets a temporary data folder and a LibraryManager that has already run one
 * frame.
 */
#include "library/LibraryCacheRelease.h"
#include "library/CoverLoader.h"
#include "library/LibraryManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/io/DataFolder.h"
#include "platform/io/SettingsStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdlib.h>

namespace Quillane {
namespace {

class LibraryCacheReleaseTest : public testing::Test {
protected:
    LibraryCacheReleaseTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillane-library-XXXXXX").string();
        // mkdtemp writes the final name into the pattern itself, hence the mutable buffer. The
        // override has to come before the manager is created, as its covers folder is expected
        // under this path.
        folder = mkdtemp(pattern.data());
        DataFolder::Override(folder);
        GameObject::Create("LibraryManager").AddComponent<LibraryManager>();
        engine.Step(1.0 / 60);
    }
    ~LibraryCacheReleaseTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
    Engine engine;
};

TEST_F(LibraryCacheReleaseTest, InTheHomeTheManagerStaysWithoutItsMemoryCacheForGood) {
    ASSERT_NE(LibraryManager::Instance(), nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "covers"));
    LibraryCacheRelease().Release(true);
    engine.Step(1.0 / 60);
    EXPECT_NE(LibraryManager::Instance(), nullptr);
    EXPECT_EQ(SettingsStore::Main().GetInt(CoverLoader::DISABLE_RUNTIME_CACHE), 1);
}

TEST_F(LibraryCacheReleaseTest, ElsewhereTheManagerGoesAndWithoutOneNothingHappens) {
    LibraryCacheRelease().Release(false);
    // The manager is looked for after a frame, so it need not vanish within Release itself.
    engine.Step(1.0 / 60);
    EXPECT_EQ(LibraryManager::Instance(), nullptr);
    // Put back to 0 so that a write by the second call, made without a manager, would show.
    SettingsStore::Main().SetInt(CoverLoader::DISABLE_RUNTIME_CACHE, 0);
    LibraryCacheRelease().Release(false);
    EXPECT_EQ(SettingsStore::Main().GetInt(CoverLoader::DISABLE_RUNTIME_CACHE), 0);
}

} // namespace
} // namespace Quillane
