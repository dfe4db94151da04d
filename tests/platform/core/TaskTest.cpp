/*
 * Checks coroutines that run as tasks on a component: the frame in which they resume, what stops
 * them, and where their errors go. StartTask runs a routine up to its first wait and returns a
 * handle; later engine steps of 0.1 s resume it. Routines leave their results in a Probe, or set a
 * flag through FrameGuard when their frame is freed. Two tables feed the parameterized tests for
 * waits and for ways of stopping. The remaining tests cover single cases, the last ones delayed
 * and repeated calls through Invoke.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Time.h"

namespace Quillane::Testing {
namespace {

struct Probe : Component {
    // -1 means not resumed yet. 0 is a real result: the routine finished inside StartTask, before
    // the first step.
    std::int64_t resumedAt = -1;
    std::vector<std::string> notes;
};

// Sets a flag when its coroutine frame is destroyed: shows frames are freed, not leaked.
struct FrameGuard {
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

struct WaitCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; they build their wait
    // inside and get the probe as an argument.
    Task (*routine)(Probe&);
    float timeScale;
    std::int64_t expectedFrame; // frames of 0.1 s, the task started before the first
};

// The wait is taken by value so that it is stored in the coroutine frame. A reference would
// dangle, because the table's lambdas pass a temporary that is gone when the task resumes.
template <typename Wait> Task After(Probe& p, Wait wait) {
    co_await std::move(wait);
    p.resumedAt = Time::frameCount();
}
Task TwoFrames(Probe&) {
    co_await WaitFrames{2};
}
// The child ends in frame 2, and this routine goes on in that same frame to its own wait, so it
// resumes in frame 3. A frame lost when the child returns would give 4.
Task Nested(Probe& p) {
    co_await TwoFrames(p);
    co_await WaitFrames{1};
    p.resumedAt = Time::frameCount();
}
Task NestedWithoutWait(Probe& p) {
    co_await [](Probe&) -> Task { co_return; }(p);
    p.resumedAt = Time::frameCount();
}

// At half speed a 0.1 s frame adds 0.05 s of scaled time, so one second takes 1 / 0.05 = 20
// frames. In the "until" case time is 0.3 after frame 3 and 0.4 after frame 4, so 0.35 is first
// reached in frame 4; a limit between two frames keeps rounding from deciding the result.
const WaitCase kWaits[] = {
    {"seconds_follow_scaled_time", [](Probe& p) { return After(p, WaitSeconds{1}); }, 1, 10},
    {"seconds_at_half_speed_take_twice_the_frames", [](Probe& p) { return After(p, WaitSeconds{1}); }, 0.5f,
     20},
    {"realtime_ignores_the_time_scale", [](Probe& p) { return After(p, WaitSecondsRealtime{1}); }, 0.5f, 10},
    {"realtime_runs_while_time_is_frozen", [](Probe& p) { return After(p, WaitSecondsRealtime{1}); }, 0, 10},
    {"zero_seconds_waits_for_the_next_frame", [](Probe& p) { return After(p, WaitSeconds{0}); }, 1, 1},
    {"frames", [](Probe& p) { return After(p, WaitFrames{3}); }, 1, 3},
    {"zero_frames_does_not_wait", [](Probe& p) { return After(p, WaitFrames{0}); }, 1, 0},
    {"end_of_frame", [](Probe& p) { return After(p, WaitEndOfFrame{}); }, 1, 1},
    {"until", [](Probe& p) { return After(p, WaitUntil{[] { return Time::time() >= 0.35; }}); }, 1, 4},
    {"while", [](Probe& p) { return After(p, WaitWhile{[] { return Time::frameCount() < 5; }}); }, 1, 5},
    {"nested_task_then_own_wait", Nested, 1, 3},
    {"nested_task_that_never_waits", NestedWithoutWait, 1, 0},
};

class TaskWaitTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(TaskWaitTest, ResumesInTheExpectedFrame) {
    EngineTest t;
    Time::SetTimeScale(GetParam().timeScale);
    Probe& probe = GameObject::Create("probe").AddComponent<Probe>();
    const TaskHandle handle = probe.StartTask(GetParam().routine(probe));
    // The limit of 30 ends the loop when a wait never resumes, and the longest expected wait is 20
    // frames. Cases that do not wait skip the loop, because resumedAt is already 0.
    for (int frame = 0; frame < 30 && probe.resumedAt < 0; ++frame)
        t.engine.Step(0.1);
    EXPECT_EQ(probe.resumedAt, GetParam().expectedFrame);
    EXPECT_FALSE(handle.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(Core, TaskWaitTest, ::testing::ValuesIn(kWaits),
                         [](const auto& info) { return std::string(info.param.name); });

// The loop has no end, so the guard's destructor can run only when the frame itself is destroyed.
Task GuardedForever(bool* destroyed) {
    FrameGuard guard{destroyed};
    for (;;)
        co_await WaitFrames{1};
}

// Here the guard lives in the inner frame, so stopping the outer task must free the task it awaits
// as well. 100 s is far longer than the test runs.
Task GuardedChild(bool* destroyed) {
    FrameGuard guard{destroyed};
    co_await WaitSeconds{100};
}
Task AwaitsGuardedChild(bool* destroyed) {
    co_await GuardedChild(destroyed);
}

struct StopCase {
    const char* name;
    void (*stop)(Probe&, TaskHandle&);
    bool stops;
};

const StopCase kStops[] = {
    {"handle_stop", [](Probe&, TaskHandle& h) { h.Stop(); }, true},
    {"stop_all_tasks", [](Probe& p, TaskHandle&) { p.StopAllTasks(); }, true},
    {"component_destroyed", [](Probe& p, TaskHandle&) { GameObject::Destroy(p); }, true},
    {"object_destroyed", [](Probe& p, TaskHandle&) { GameObject::Destroy(p.gameObject()); }, true},
    {"object_deactivated", [](Probe& p, TaskHandle&) { p.gameObject().SetActive(false); }, true},
    {"parent_deactivated",
     [](Probe& p, TaskHandle&) {
         // The probe's own active flag stays on; it becomes inactive only through its parent.
         GameObject& parent = GameObject::Create("parent");
         p.transform().SetParent(&parent.transform());
         parent.SetActive(false);
     },
     true},
    {"component_disabled_keeps_running", [](Probe& p, TaskHandle&) { p.SetEnabled(false); }, false},
};

class TaskStopTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(TaskStopTest, StoppingDestroysTheFrames) {
    // Both routines get their own engine and probe, since most ways of stopping leave the probe
    // destroyed or inactive.
    for (auto routine : {GuardedForever, AwaitsGuardedChild}) {
        EngineTest t;
        bool destroyed = false;
        Probe& probe = GameObject::Create("probe").AddComponent<Probe>();
        TaskHandle handle = probe.StartTask(routine(&destroyed));
        t.Steps(2);
        ASSERT_TRUE(handle.IsRunning());
        GetParam().stop(probe, handle);
        // Destroyed objects go at the end of the frame, so the flag is read only after one more
        // step.
        t.Steps(1);
        EXPECT_EQ(destroyed, GetParam().stops);
        EXPECT_EQ(handle.IsRunning(), !GetParam().stops);
    }
}

INSTANTIATE_TEST_SUITE_P(Core, TaskStopTest, ::testing::ValuesIn(kStops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Task, StartingRunsSynchronouslyUntilTheFirstWait) {
    EngineTest t;
    Probe& probe = GameObject::Create("probe").AddComponent<Probe>();
    probe.StartTask([&probe]() -> Task {
        probe.notes.push_back("before");
        co_await WaitFrames{1};
        probe.notes.push_back("after");
    });
    EXPECT_EQ(probe.notes, std::vector<std::string>{"before"});
    t.Steps(1);
    EXPECT_EQ(probe.notes, (std::vector<std::string>{"before", "after"}));
}

TEST(Task, CapturingLambdaKeepsItsCapturesAliveAcrossWaits) {
    EngineTest t;
    Probe& probe = GameObject::Create("probe").AddComponent<Probe>();
    std::string text = "kept";
    // The temporary lambda dies at the end of this statement, but the coroutine body still reads
    // its captures through it two frames later. StartTask has to keep the lambda itself alive, not
    // just the coroutine frame.
    probe.StartTask([copy = text, &probe]() -> Task {
        co_await WaitFrames{2};
        probe.notes.push_back(copy);
    });
    t.Steps(2);
    EXPECT_EQ(probe.notes, std::vector<std::string>{"kept"});
}

TEST(Task, StopAllTasksFromInsideATaskStopsItAtItsNextWait) {
    EngineTest t;
    Probe& probe = GameObject::Create("probe").AddComponent<Probe>();
    bool otherDestroyed = false;
    probe.StartTask(GuardedForever(&otherDestroyed));
    const TaskHandle self = probe.StartTask([&probe]() -> Task {
        co_await WaitFrames{1};
        // The calling task is running, so its frame cannot be freed here. It goes on to its next
        // wait and ends there, while the other task, which is suspended, can be freed.
        probe.StopAllTasks();
        probe.notes.push_back("ran on after stopping");
        co_await WaitFrames{1};
        probe.notes.push_back("never");
    });
    // Without the stop the task would resume in frame 2, so three steps are enough for "never" to
    // show up.
    t.Steps(3);
    EXPECT_TRUE(otherDestroyed);
    EXPECT_FALSE(self.IsRunning());
    EXPECT_EQ(probe.notes, std::vector<std::string>{"ran on after stopping"});
}

TEST(Task, ErrorInATaskIsLoggedAndReachesTheAwaitingTask) {
    EngineTest t;
    LogCapture log;
    Probe& probe = GameObject::Create("probe").AddComponent<Probe>();
    auto failing = []() -> Task {
        co_await WaitFrames{1};
        throw std::runtime_error("bad content");
    };
    probe.StartTask([&]() -> Task {
        try {
            // The child throws one frame later, during an engine step, and the exception comes out
            // of this co_await.
            co_await failing();
        } catch (const std::runtime_error& error) {
            probe.notes.push_back(error.what());
        }
    });
    // The same routine with no task awaiting it: the error ends in the log, the task ends, and the
    // steps below do not throw.
    const TaskHandle unhandled = probe.StartTask(failing());
    t.Steps(2);
    EXPECT_EQ(probe.notes, std::vector<std::string>{"bad content"});
    EXPECT_FALSE(unhandled.IsRunning());
    EXPECT_TRUE(log.Contains("bad content"));
}

TEST(Task, CannotStartOnAnInactiveObject) {
    EngineTest t;
    LogCapture log;
    Probe& probe = GameObject::Create("probe").AddComponent<Probe>();
    probe.gameObject().SetActive(false);
    bool ran = false;
    const TaskHandle handle = probe.StartTask([&]() -> Task {
        ran = true;
        co_return;
    });
    // Not even the part before the first wait ran. The caller still gets a handle, one that is not
    // running.
    EXPECT_FALSE(ran);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log.Contains("cannot start"));
}

TEST(Invoke, CallsOnceAfterTheDelayAndCanBeCancelled) {
    EngineTest t;
    Probe& probe = GameObject::Create("probe").AddComponent<Probe>();
    int called = 0;
    int cancelled = 0;
    probe.Invoke(0.5, [&] { ++called; });
    TaskHandle cancel = probe.Invoke(0.5, [&] { ++cancelled; });
    // 0.4 s have passed, so neither call is due and the second can still be cancelled.
    t.Steps(4);
    EXPECT_EQ(called, 0);
    cancel.Stop();
    t.Steps(10);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(cancelled, 0);
}

TEST(Invoke, RepeatingKeepsItsScheduleUntilStopped) {
    EngineTest t;
    Probe& probe = GameObject::Create("probe").AddComponent<Probe>();
    std::vector<std::int64_t> frames;
    TaskHandle repeating = probe.InvokeRepeating(1, 0.5, [&] { frames.push_back(Time::frameCount()); });
    t.Steps(30); // 3 s
    // The first call comes after 1 s, in frame 10, and the others 0.5 s or 5 frames apart.
    // Lateness that added up would shift the later numbers.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{10, 15, 20, 25, 30}));
    repeating.Stop();
    t.Steps(10);
    EXPECT_EQ(frames.size(), 5u);
}

TEST(Invoke, RepeatingFasterThanTheFramesCallsOncePerFrame) {
    EngineTest t;
    Probe& probe = GameObject::Create("probe").AddComponent<Probe>();
    int calls = 0;
    // The period fits ten times into one 0.1 s frame. Calls that were missed are dropped, not made
    // up for, so 5 steps give 5 calls rather than 50.
    probe.InvokeRepeating(0, 0.01, [&] { ++calls; });
    t.Steps(5);
    EXPECT_EQ(calls, 5);
}

} // namespace
} // namespace Quillane::Testing
