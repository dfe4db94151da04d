/*
 * Gives the menu tests a small game to move through: scenes registered by name, an account, an
 * event system and a record of the analytics events. A test picks SignedIn or Guest where it
 * matters, then In loads a scene and Opened goes on to tap the menu open. Taps go through the
 * platform at an object's place on the screen, not straight to a button's handler. Lookups throw
 * with the name sought, so a missing object ends the test there and not at a null pointer.
 */
#pragma once

#include "../rewards/RewardViewFixture.h"

#include "app/Analytics.h"
#include "app/LoadingScene.h"
#include "app/SceneLabel.h"
#include "app/ShellUi.h"
#include "backend/Account.h"
#include "backend/BackendAccountState.h"
#include "games/memory/MemoryScene.h"
#include "menus/OverlayMenu.h"
#include "menus/OverlayMenuPlacement.h"
#include "menus/OverlayMenuScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillane {

// The overlay menu over plain scenes placed as the game places them ("Skate", "Activity", "LevelMenu"
// show it, "Home" and "Welcome" hide it, "Terrier" keeps it without its button), the real loading
// screen, reward overlay and memory activity, the rewards' child (of a family once SignedIn), and the
// analytics events raised.
class MenuFixture : public RewardViewFixture {
protected:
    void SetUp() override {
        RewardViewFixture::SetUp();
        shotPrefix = "menus_";
        // Static, so it outlives a test: it is cleared here and again in TearDown.
        BackendAccountState::BackToLogin = false;
        Account::Singleton().HasSession = true;
        using S = SceneLabel;
        Plain(S::Home, EOverlayPlacement::Hidden);
        Plain(S::Welcome, EOverlayPlacement::Hidden);
        Plain(S::Skate, EOverlayPlacement::Shown);
        SceneManager::RegisterScene(std::string(S::Loading), &BuildLoadingScene);
        Plain(S::LevelMenu, EOverlayPlacement::Shown);
        Plain("Activity", EOverlayPlacement::Shown);
        Plain(S::Hangman, EOverlayPlacement::Shown);
        // The real activity, with the menu's placement added as Plain does for the bare scenes.
        SceneManager::RegisterScene(std::string(S::Memory), [](Scene& scene) {
            BuildMemoryScene(scene);
            PlaceOverlayMenu(scene, EOverlayPlacement::Shown);
        });
        Plain(S::Terrier, EOverlayPlacement::ShownWithoutButton);
        SceneManager::RegisterScene(std::string(S::OverlayMenu), &BuildOverlayMenuScene);
        Plain(S::LibraryHome, EOverlayPlacement::Shown);
        // The handler holds this fixture's pointer, and Analytics outlives the fixture; TearDown
        // must unsubscribe with this token.
        _tracked = Analytics::Instance().tracked.Subscribe(
            [this](const AnalyticsEvent& event) { events.push_back(event.name); });
        // The game's start-up keeps one for the whole run.
        GameObject& eventSystem = GameObject::Create("EventSystem");
        // Without this the next LoadScene would destroy it, and taps would no longer reach the
        // buttons.
        GameObject::DontDestroyOnLoad(eventSystem);
        eventSystem.AddComponent<EventSystem>();
    }
    void TearDown() override {
        Analytics::Instance().tracked.Unsubscribe(_tracked);
        BackendAccountState::BackToLogin = false;
        RewardViewFixture::TearDown();
    }

    // The builder runs when the scene is loaded, after this call has returned, so it holds the
    // placement by value and the name is copied into a string.
    static void Plain(std::string_view name, EOverlayPlacement placement) {
        SceneManager::RegisterScene(std::string(name), [placement](Scene& scene) {
            ShellUi::CreateCamera(scene, Color{0.42f, 0.67f, 0.26f, 1});
            PlaceOverlayMenu(scene, placement);
        });
    }
    // Flips GuestMode alone; HasSession stays true from SetUp for guests too.
    void SignedIn() { Account::Singleton().GuestMode = false; }
    void Guest() { Account::Singleton().GuestMode = true; }

    // The scene loaded, its overlay there and awake.
    OverlayMenu& In(std::string_view scene) {
        SceneManager::LoadScene(scene);
        Run(0.1);
        OverlayMenu* overlay = OverlayMenu::Current();
        if (!overlay) throw std::runtime_error("no overlay menu");
        return *overlay;
    }
    // The menu opened by its button, its panel in place.
    OverlayMenu& Opened(std::string_view scene) {
        // In loads the scene afresh, even when it is already the active one.
        OverlayMenu& overlay = In(scene);
        Tap("OpenMenuButton");
        Run(0.4);
        // Does not stop the test: a menu that failed to open is reported and still returned.
        EXPECT_TRUE(overlay.IsOpen());
        return overlay;
    }

    GameObject& Object(const std::string& name) {
        GameObject* object = GameObject::Find(name);
        if (!object) throw std::runtime_error("no active object " + name);
        return *object;
    }
    Vector2 CentreOf(const std::string& name) {
        return static_cast<RectTransform&>(Object(name).transform()).worldRect().center();
    }
    void Tap(const std::string& name) {
        // Aims at the middle of the rectangle; the step after it gives the game a frame to handle
        // the tap.
        platform->Tap(CentreOf(name));
        platform->Step();
    }
    std::string TitleOfCard(int index) {
        GameObject& card = Object("ActivityCard" + std::to_string(index));
        return card.transform().Find("Title")->gameObject().GetComponent<Text>()->text();
    }
    // Counts exact names since SetUp, so a test that opens the menu twice sees both.
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

    std::vector<std::string> events;

private:
    Subscription _tracked = 0;
};

} // namespace Quillane
