/*
 * Gives a test its own content tree and data folder under the system's temporary directory, and an
 * account whose answers are plain fields. SetUp points the process-wide services at those folders
 * and resets the state that would otherwise pass from one test to the next: the level cache, the
 * account provider and the random seed. Tests then write content, step the engine and, where
 * needed, install a FakeAccount as provider. TearDown drops the provider and the cache before
 * deleting the folders.
 */
#pragma once

#include "platform/core/Engine.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Resources.h"
#include "platform/io/SettingsStore.h"
#include "progression/LevelData.h"
#include "progression/ProgressionAccount.h"
#include "progression/Random.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

namespace Quillane {

// A fresh engine, a content tree and a device data folder of the test's own.
class ProgressionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite, test name and a random number together keep parallel or repeated runs of the same
        // test out of each other's folders.
        root = std::filesystem::temp_directory_path() /
               ("quillane-progression-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                std::to_string(std::random_device{}()));
        std::filesystem::create_directories(root / "content");
        DataFolder::Override(root / "data");
        Resources::SetRoot(root / "content");
        LevelData::ResetCache();
        ProgressionAccount::SetProvider(nullptr);
        Random::Seed(7);
    }
    void TearDown() override {
        ProgressionAccount::SetProvider(nullptr);
        LevelData::ResetCache();
        // The overload taking an error code does not throw, so a file that cannot be deleted
        // leaves the test's result alone.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    // Writes a file of the content tree.
    void Write(const std::string& path, const std::string& text) {
        const auto file = root / "content" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // Both type and ids go into the JSON as they are: "1, 2" becomes the array [1, 2], so neither
    // may carry quotes of its own.
    void WriteIndex(const std::string& folder, const std::string& type, const std::string& ids) {
        Write("GameData/" + folder + "/levelInfo.json",
              "{\"Type\": " + type + ", \"LevelIndexes\": [" + ids + "]}");
    }
    void Step(int frames = 1, double dt = 1.0 / 60) {
        for (int i = 0; i < frames; ++i)
            engine.Step(dt);
    }

    std::filesystem::path root;
    Engine engine;
};

// An account a test sets up.
class FakeAccount : public IProgressionAccount {
public:
    bool guest = false;
    bool profile = true;
    std::uint32_t profileId = 1;
    std::string profileName = "Zoé";
    int readAloneSessions = 0;
    double lastSessionDiff = 0;
    int guestProgress = 0;
    int guestLevels = 6;

    bool IsGuest() const override { return guest; }
    bool HasCurrentProfile() const override { return profile; }
    std::optional<std::uint32_t> CurrentProfileId() const override {
        return profile ? std::optional(profileId) : std::nullopt;
    }
    std::string CurrentProfileName() const override { return profile ? profileName : std::string(); }
    int ReadAloneSessions() const override { return readAloneSessions; }
    double ReadAloneLastSessionDiff() const override { return lastSessionDiff; }
    void AddReadAloneSession() override { ++readAloneSessions; }
    int GuestProgress() const override { return guestProgress; }
    // With the defaults the guest part is finished after six calls of AdvanceGuestProgress.
    bool IsGuestPartFinished() const override { return guestProgress >= guestLevels; }
    void AdvanceGuestProgress() override { ++guestProgress; }
};

} // namespace Quillane
