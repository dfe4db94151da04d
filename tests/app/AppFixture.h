#pragma once

#include "app/AccountState.h"
#include "app/Analytics.h"
#include "app/ApplicationServices.h"
#include "app/Loading.h"
#include "app/OnboardingScreenCloser.h"
#include "app/SceneTable.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Quillane {

// A fresh engine with every scene of the game registered, the built content, and the analytics
// events it reports.
class AppFixture : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60;

    void SetUp() override {
        Resources::SetRoot(QUILLANE_TEST_CONTENT_DIR);
        Loading::sceneToLoad.clear();
        Loading::IsRunning = false;
        Loading::PreviousScene = -1;
        OnboardingScreenCloser::HasToGoBackToHub = false;
        AccountState::SetProvider(nullptr);
        RegisterScenes();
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
