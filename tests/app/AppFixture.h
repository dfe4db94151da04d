#pragma once

#include "app/AccountState.h"
#include "app/Analytics.h"
#include "app/ApplicationServices.h"
#include "app/Home.h"
#include "app/Loading.h"
#include "app/LoadingScene.h"
#include "app/OnboardingScreenCloser.h"
#include "app/Palette.h"
#include "app/PlaceholderScene.h"
#include "app/SceneLabel.h"
#include "app/ShellResources.h"
#include "app/ShellUi.h"
#include "app/SplashScene.h"
#include "app/WelcomeScene.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/RectTransform.h"
#include "platform/io/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Quillane {

// "Home" as a bare page host over its backdrop: seven empty pages (the account pages are the screens').
inline void BuildBareHome(Scene& scene) {
    ShellUi::CreateCamera(scene, Palette::Cream);
    RectTransform& canvas = ShellUi::CreateCanvas(scene, "Canvas");
    ShellUi::CreateBackground(canvas, "UI/Home/background");
    RectTransform& pages = ShellUi::CreateFill(canvas, "Pages");
    auto& home = pages.gameObject().AddComponent<Home>();
    for (auto& page : home.pages)
        page = ShellUi::CreateFill(pages, "Page").gameObject().AddComponent<HomePage>();
}

// The shell's own scenes (splash, onboarding, loading), the bare "Home", and a placeholder under every
// other scene name, in the game's build order; the game's scene table is the composition root's.
inline void RegisterShellScenes() {
    using S = SceneLabel;
    const auto add = [](std::string_view name, SceneManager::Builder builder) {
        SceneManager::RegisterScene(std::string(name), std::move(builder));
    };
    add(S::Splash, &BuildSplashScene);
    add(S::Home, &BuildBareHome);
    add(S::Welcome, &BuildWelcomeScene);
    add(S::Skate, [](Scene& scene) { BuildPlaceholderScene(scene, "La rue de Quillane"); });
    add(S::Loading, &BuildLoadingScene);
    for (std::string_view name :
         {S::LevelMenu, S::AlphabeticPrinciple, S::Decodage, S::Hangman, S::Memory, S::Paint, S::ReadAlone,
          S::ReadAloud, S::WritingLetters, S::ReadAloneTuto, S::GamesIntroduction, S::Terrier, S::OverlayMenu,
          S::LevelEnd, S::LibraryHome, S::LibraryReader, S::ProfileProgression})
        add(name, [title = std::string(name)](Scene& scene) { BuildPlaceholderScene(scene, title); });
}

// A fresh engine with the shell's scenes registered, the built content, and the analytics events it
// reports.
class AppFixture : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60;

    void SetUp() override {
        Resources::SetRoot(QUILLANE_TEST_CONTENT_DIR);
        RegisterShellResourceLoaders(); // as the game's composition does
        Loading::sceneToLoad.clear();
        Loading::IsRunning = false;
        Loading::PreviousScene = -1;
        OnboardingScreenCloser::HasToGoBackToHub = false;
        AccountState::SetProvider(nullptr);
        RegisterShellScenes();
        StartApplicationServices();
        Analytics::Instance().tracked.Subscribe(
            [this](const AnalyticsEvent& event) { events.push_back(event); });
    }
    void TearDown() override { AccountState::SetProvider(nullptr); }

    void Step(int frames = 1, double dt = Frame) {
        for (int i = 0; i < frames; ++i)
            engine.Step(dt);
    }
    // Steps until the active scene is `name`, at most `frames` frames; true when it got there.
    bool StepUntilScene(std::string_view name, int frames = 600) {
        for (int i = 0; i < frames && SceneManager::GetActiveScene().name() != name; ++i)
            Step();
        return SceneManager::GetActiveScene().name() == name;
    }
    std::string ActiveScene() const { return SceneManager::GetActiveScene().name(); }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : events)
            names.push_back(event.name);
        return names;
    }
    int CountEvents(std::string_view name) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [&](const AnalyticsEvent& e) { return e.name == name; }));
    }

    Engine engine;
    std::vector<AnalyticsEvent> events;
};

// An account state a test sets.
class FakeAccountState : public IAccountState {
public:
    HomeAccountFlags flags;
    std::optional<int> skin;
    int clearedRequests = 0;

    HomeAccountFlags HomeFlags() const override { return flags; }
    void ClearSignInRequest() override {
        ++clearedRequests;
        flags.signInRequested = false;
    }
    std::optional<int> CurrentProfileSkin() const override { return skin; }
};

} // namespace Quillane
