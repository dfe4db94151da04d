/*
 * Runs the reward overlay without a window, over scenes that are only a colour, with a fresh
 * account and one child made for each test. SetUp redirects the data folder, registers the loaders
 * and scenes, signs the child in and then creates the screen; OverActivity loads the activity and
 * adds the overlay on top. Time moves only when a test asks for frames, through Run, RunUntil or
 * Shoot, counted at 60 to the second. Anything the overlay should read from the child's inventory
 * must therefore be set before the frames that read it.
 */
#pragma once

#include "../backend/RecordingNavigator.h"

#include "app/SceneLabel.h"
#include "app/ShellUi.h"
#include "backend/Account.h"
#include "backend/Profile.h"
#include "platform/anim/AnimResources.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/RectTransform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Resources.h"
#include "platform/render/Capture.h"
#include "progression/Random.h"
#include "rewards/LevelEndScene.h"
#include "rewards/RewardViewManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Quillane {

// The reward overlay on the headless platform over the built content, with a plain hub ("Skate") and
// a plain finished activity ("Activity") to load under it, and a guest child whose stars it reads.
class RewardViewFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number gives each run its own folder, so runs side by side do not share saved
        // data.
        _data = std::filesystem::temp_directory_path() /
                ("quillane-rewards-" + std::to_string(std::random_device{}()));
        // Comes before the account is touched, so that what it stores goes to the temporary
        // folder.
        DataFolder::Override(_data);
        Resources::SetRoot(QUILLANE_TEST_CONTENT_DIR);
        AnimResources::RegisterLoaders();
        AudioClip::RegisterResourceLoader();
        // A fixed seed makes random choices come out the same on every run.
        Random::Seed(5);
        // The account is a singleton that outlives a test; the reset drops what an earlier one
        // left in it.
        Account::Reset();
        Account& account = Account::Singleton();
        account.SetNavigator(navigator);
        account.CanLoadHub = false;
        child = Profile::Create(8, "Léa", 5);
        account.AddProfile(child);
        account.SetCurrentProfile(child, true);
        SceneManager::RegisterScene(std::string(SceneLabel::LevelEnd), &BuildLevelEndScene);
        SceneManager::RegisterScene(std::string(SceneLabel::Skate), [](Scene& scene) {
            BuildPlainScene(scene, Color{0.42f, 0.67f, 0.26f, 1});
        });
        SceneManager::RegisterScene("Activity", [](Scene& scene) {
            BuildPlainScene(scene, Color{0.25f, 0.6f, 0.85f, 1});
        });
        UseScreen(1280, 800);
    }
    void TearDown() override {
        // The platform goes before the data folder is deleted, so nothing it runs can still be
        // using the files.
        platform.reset();
        Account::Reset();
        std::error_code ignored;
        // The error_code form does not throw, so a folder that cannot be removed does not break
        // the teardown.
        std::filesystem::remove_all(_data, ignored);
    }

    // A screen of one colour with a camera: enough to see what the overlay covers.
    static void BuildPlainScene(Scene& scene, Color color) { ShellUi::CreateCamera(scene, color); }

    void UseScreen(int width, int height, bool touch = false) {
        // The old platform must be gone first: assigning alone would build the new one on the same
        // engine while the old still lived.
        platform.reset();
        platform = std::make_unique<HeadlessPlatform>(
            engine, HeadlessPlatform::Options{width, height, QUILLANE_TEST_CONTENT_DIR, 1, touch});
    }
    // The finished activity with the overlay loaded over it and awake.
    RewardViewManager& OverActivity() {
        SceneManager::LoadScene("Activity");
        // Additive keeps the activity loaded beneath; a plain load would replace it.
        SceneManager::LoadScene(SceneLabel::LevelEnd, LoadSceneMode::Additive);
        Run(0.05);
        // EXPECT, not ASSERT, because ASSERT returns without a value and this function must return
        // a reference.
        EXPECT_NE(RewardViewManager::Current(), nullptr);
        return *RewardViewManager::Current();
    }
    // Adding 0.5 rounds to the nearest frame: 0.05 s gives 3 frames, 0.02 s gives 1.
    void Run(double seconds) { platform->RunFrames(static_cast<int>(seconds * 60 + 0.5)); }
    // Frames until `done` holds; false after `seconds`.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        // The condition is tested before each frame, so one that already holds costs no time, and
        // once more after the last. A limit of 5 s means at most 300 frames.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            platform->Step();
        }
        return done();
    }
    bool Shown(const char* name) {
        // An object that cannot be found counts as not shown, so a misspelt name makes a "not
        // shown" check pass.
        const GameObject* object = GameObject::Find(name);
        return object && object->activeInHierarchy();
    }
    std::string ActiveScene() { return SceneManager::GetActiveScene().name(); }
    void Shoot(const std::string& name) {
        platform->Step();
        const std::filesystem::path folder = std::filesystem::path(QUILLANE_TEST_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(Capture::ToPng(platform->renderer(), folder / (shotPrefix + name + ".png")));
    }

    // Declared before the platform, which is built on it, and so destroyed after it.
    Engine engine;
    std::unique_ptr<HeadlessPlatform> platform;
    std::shared_ptr<Testing::RecordingNavigator> navigator = std::make_shared<Testing::RecordingNavigator>();
    std::shared_ptr<Profile> child;
    std::string shotPrefix = "rewards_";

private:
    std::filesystem::path _data;
};

} // namespace Quillane
