/*
 * Checks the static Application and Time interfaces against an engine that the test starts and
 * steps itself. Both report the state of the running engine, so the EngineTest object comes first
 * wherever that state matters. Notifications are written to one shared journal by components and
 * subscribers alike, which makes their order visible.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"

namespace Quillane::Testing {
namespace {

using Lines = std::vector<std::string>;

TEST(Application, VersionIsTheProjectVersion) {
    // The literal has to change together with the version that Application reports.
    EXPECT_EQ(Application::version(), "0.1.0");
}

TEST(Application, PlayingOnlyWhileAnEngineRuns) {
    // Asked before the engine is made, so this holds only if no earlier test left one running.
    EXPECT_FALSE(Application::isPlaying());
    EngineTest t;
    EXPECT_TRUE(Application::isPlaying());
    EXPECT_FALSE(Application::quitRequested());
    Application::Quit();
    // Quit shows up as a request that can be read back, here without any step being taken.
    EXPECT_TRUE(Application::quitRequested());
}

TEST(Application, NotificationsReachActiveComponentsThenSubscribers) {
    EngineTest t;
    t.AddRecorder(GameObject::Create("a"), "a");
    GameObject& inactive = GameObject::Create("off");
    t.AddRecorder(inactive, "off");
    inactive.SetActive(false);
    Application::focusChanged().Subscribe(
        [&](bool focus) { t.journal.push_back(focus ? "event focus" : "event blur"); });
    Application::pauseChanged().Subscribe(
        [&](bool paused) { t.journal.push_back(paused ? "event pause" : "event resume"); });
    Application::quitting().Subscribe([&] { t.journal.push_back("event quit"); });
    Application::lowMemory().Subscribe([&] { t.journal.push_back("event low memory"); });
    // Empties the journal of whatever creating and deactivating the objects wrote, since the
    // comparison below is exact.
    t.Take();

    t.engine.NotifyFocus(false);
    t.engine.NotifyPause(true);
    t.engine.NotifyLowMemory();
    EXPECT_FALSE(Application::isQuitting());
    t.engine.NotifyQuit();
    t.engine.NotifyQuit(); // given once only

    EXPECT_TRUE(Application::isQuitting());
    // The component's line precedes the event each time, the inactive object adds none, and low
    // memory reaches only its subscriber.
    EXPECT_EQ(t.journal, (Lines{"a:Blur", "event blur", "a:Pause", "event pause", "event low memory",
                                "a:Quit", "event quit"}));
}

TEST(Time, FrameClockFollowsStepsAndScale) {
    EngineTest t;
    EXPECT_EQ(Time::frameCount(), 0);
    t.Steps(2, 0.25);
    Time::SetTimeScale(2);
    t.Steps(1, 0.25);
    EXPECT_EQ(Time::frameCount(), 3);
    // Two steps of 0.25 at scale 1 and one at scale 2 give 0.5 + 0.5; unscaled time just adds the
    // three steps to 0.75.
    EXPECT_DOUBLE_EQ(Time::time(), 1.0);
    EXPECT_DOUBLE_EQ(Time::unscaledTime(), 0.75);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
    Time::SetTimeScale(-1);
    // A negative scale is clamped to zero, so time can stand still but not run backwards.
    EXPECT_EQ(Time::timeScale(), 0);
    t.Steps(1, -3); // a bad delta counts as none
    EXPECT_DOUBLE_EQ(Time::unscaledTime(), 0.75);
}

TEST(Time, WallClockIsInjectable) {
    EngineTest t;
    const auto fixed = std::chrono::system_clock::time_point(std::chrono::hours(24 * 365));
    Time::SetWallClock([fixed] { return fixed; });
    EXPECT_EQ(Time::Now(), fixed);
    const auto before = Time::MonotonicNs();
    // Two readings may fall on the same tick, so equality is allowed.
    EXPECT_GE(Time::MonotonicNs(), before);
}

} // namespace
} // namespace Quillane::Testing
