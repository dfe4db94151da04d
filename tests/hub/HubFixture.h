/*
 * Builds the hub on a headless screen of 1280 by 800 and gives tests the means to drive and read
 * it. SetUp puts shared static state back to a known start, registers the scenes and starts the
 * platform; a test then picks the child, calls Enter and lets time pass with Run. Taps and drags
 * go through the platform, and their effects are read from the active scene, from objects found by
 * name and from the recorded analytics events. TearDown closes the engine before it resets the
 * account and deletes the data folder.
 */
#pragma once

#include "../backend/RecordingNavigator.h"

#include "app/Analytics.h"
#include "app/SceneLabel.h"
#include "app/ShellUi.h"
#include "backend/Account.h"
#include "backend/Profile.h"
#include "games/framework/FatigueManager.h"
#include "hub/HubScene.h"
#include "hub/SkateCharacter.h"
#include "hub/SkateHouse.h"
#include "hub/SkateHousesRepeater.h"
#include "platform/anim/AnimResources.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/gui/EventSystem.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Resources.h"
#include "platform/io/SettingsStore.h"
#include "platform/render/Capture.h"
#include "progression/Random.h"
#include "rewards/LevelEndScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Quillane {

// The hub "Skate" as the game builds it, on the headless platform over the built content, with plain
// scenes where its doors and buttons lead. Each test sets the child (none, a guest, or a child of an
// account) before Enter().
class HubFixture : public ::testing::Test {
protected:
    static constexpr float Spacing = 12.5f;

    void SetUp() override {
        _data = std::filesystem::temp_directory_path() /
                ("quillane-hub-" + std::to_string(std::random_device{}()));
        DataFolder::Override(_data);
        Resources::SetRoot(QUILLANE_TEST_CONTENT_DIR);
        AnimResources::RegisterLoaders();
        AudioClip::RegisterResourceLoader();
        Random::Seed(3);
        Account::Reset();
        Account::Singleton().SetNavigator(navigator);
        Account::Singleton().CanLoadHub = false;
        // These statics outlive a test within the same process, so an enter button remembered by
        // an earlier test would otherwise still be there when the next hub is built.
        SkateHousesRepeater::s_lastEnterButtonTarget.reset();
        SkateHousesRepeater::s_lastEnterButtonSceneName.clear();
        SkateHousesRepeater::s_lastEnterButtonLevelType = ELevelType::COUNT;
        SceneManager::RegisterScene(std::string(SceneLabel::Skate),
                                    [](Scene& scene) { BuildHubScene(scene); });
        SceneManager::RegisterScene(std::string(SceneLabel::LevelEnd), &BuildLevelEndScene);
        // These scenes hold just a camera: enough for a test to see by name where a button led,
        // without building the real screens.
        for (std::string_view name :
             {SceneLabel::GamesIntroduction, SceneLabel::ProfileProgression, SceneLabel::Terrier,
              SceneLabel::LevelMenu, SceneLabel::Loading, SceneLabel::Home})
            SceneManager::RegisterScene(std::string(name),
                                        [](Scene& scene) { ShellUi::CreateCamera(scene, Color::White); });
        platform = std::make_unique<HeadlessPlatform>(
            engine, HeadlessPlatform::Options{1280, 800, QUILLANE_TEST_CONTENT_DIR, 1, false});
        GameObject& eventSystem = GameObject::Create("EventSystem"); // the game's is an application service
        // Enter and the buttons replace the loaded scene; the event system has to outlive that, or
        // later taps would reach no button.
        GameObject::DontDestroyOnLoad(eventSystem);
        eventSystem.AddComponent<EventSystem>();
        // The handler captures this fixture, so its token is kept and TearDown must cancel it
        // before the fixture is gone.
        _tracked =
            Analytics::Instance().tracked.Subscribe([this](const AnalyticsEvent& e) { events.push_back(e); });
    }
    void TearDown() override {
        Analytics::Instance().tracked.Unsubscribe(
            _tracked); // the hub's last event comes as the engine closes
        platform.reset();
        Account::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(_data, ignored);
    }

    // A child of the account, current (no profile session is asked for it).
    std::shared_ptr<Profile> Child(int age, int baseMetaLevel = 0) {
        // The child is added before it is made current, and the session flag is set last; a test
        // that wants a closed session clears HasSession after this call. The returned pointer lets
        // a test change the inventory later on.
        auto child = Profile::Create(11, "Nina", age);
        child->BaseMetaLevel = baseMetaLevel;
        Account& account = Account::Singleton();
        account.AddProfile(child);
        account.SetCurrentProfile(child, true);
        account.HasSession = true;
        return child;
    }
    void Guest() { Account::Singleton().StartGuestMode(); }

    // Calling it again loads the hub anew, which is how a test shows a changed inventory. The
    // seconds count towards the hub's own waits: after Enter() and Run(4.5) the hub is 4.6 s old.
    void Enter(double seconds = 0.1) {
        SceneManager::LoadScene(std::string(SceneLabel::Skate));
        Run(seconds);
    }
    // Sixty frames make a second, and the added half rounds to the nearest frame instead of
    // cutting down: 0.1 s gives 6 frames, 14.5 s gives 870.
    void Run(double seconds) { platform->RunFrames(static_cast<int>(seconds * 60 + 0.5)); }
    std::string ActiveScene() const { return SceneManager::GetActiveScene().name(); }

    SkateHousesRepeater& Street() const { return *GameObject::FindObjectOfType<SkateHousesRepeater>(); }
    SkateCharacter& Skater() const { return *GameObject::FindObjectOfType<SkateCharacter>(); }
    float SkaterX() const { return Skater().transform().position().x; }
    // The houses shown (not their copies), left to right.
    std::vector<SkateHouse*> ShownHouses() const {
        std::vector<SkateHouse*> houses;
        for (SkateHouse* house : GameObject::FindObjectsOfType<SkateHouse>())
            if (house->gameObject().name().find(" copy") == std::string::npos) houses.push_back(house);
        std::sort(houses.begin(), houses.end(), [](const SkateHouse* a, const SkateHouse* b) {
            return a->transform().localPosition().x < b->transform().localPosition().x;
        });
        return houses;
    }
    static std::string NameOf(const SkateHouse& house) {
        return house.gameObject().name().substr(6);
    } // "House "
    SkateHouse& House(const std::string& name) const {
        return *GameObject::Find("House " + name)->GetComponent<SkateHouse>();
    }
    // False for a missing object as well as for a hidden one, so a misspelt name passes an
    // EXPECT_FALSE.
    bool Shown(const std::string& name) const {
        const GameObject* object = GameObject::Find(name);
        return object && object->activeInHierarchy();
    }
    // The object at `path` under the shown object `root`, shown or not.
    static GameObject* Under(const std::string& root, const std::string& path) {
        GameObject* parent = GameObject::Find(root);
        Transform* child = parent ? parent->transform().Find(path) : nullptr;
        return child ? &child->gameObject() : nullptr;
    }
    static bool ShownUnder(const std::string& root, const std::string& path) {
        const GameObject* object = Under(root, path);
        return object && object->activeInHierarchy();
    }
    // A point of the reference canvas (from its centre) as a screen point.
    static Vector2 Canvas(float x, float y) { return {640 + x, 400 + y}; }
    void Shoot(const std::string& name) {
        // One more frame draws the latest changes before the picture is taken. The check is that
        // the file was written, not how it looks.
        platform->Step();
        const std::filesystem::path folder = std::filesystem::path(QUILLANE_TEST_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(Capture::ToPng(platform->renderer(), folder / ("hub_" + name + ".png")));
    }

    // Declared before the platform, which is built on it, so that it is also destroyed after it.
    Engine engine;
    std::unique_ptr<HeadlessPlatform> platform;
    std::shared_ptr<Testing::RecordingNavigator> navigator = std::make_shared<Testing::RecordingNavigator>();
    std::vector<AnalyticsEvent> events;

private:
    std::filesystem::path _data;
    Subscription _tracked = 0;
};

} // namespace Quillane
