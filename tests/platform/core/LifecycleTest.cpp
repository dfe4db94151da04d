/*
 * Checks the order in which component hooks, tasks, frame stages and destroys follow one another.
 * The table cases each act on a fresh EngineTest, and a single parameterized test compares the
 * whole journal with the expected lines, setup included. Some cases push marker lines of their own
 * between steps, to show which hooks ran before a change and which because of it. Two separate
 * tests cover a hook that throws and the teardown of the engine.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/core/TaskScheduler.h"

namespace Quillane::Testing {
namespace {

using Lines = std::vector<std::string>;

struct LifecycleCase {
    const char* name;
    std::function<void(EngineTest&)> run;
    Lines expected;
};

// Runs at once up to its first wait when it is started. Started before a frame, it resumes in that
// frame after Update, and then once more after rendering. The recorder is held by reference and
// must live until the last note.
Task NoteAfterUpdateAndAtEnd(Recorder& recorder) {
    recorder.Note("task");
    co_await WaitFrames{1};
    recorder.Note("task after Update");
    co_await WaitEndOfFrame{};
    recorder.Note("task at end of frame");
}

const LifecycleCase kCases[] = {
    {"added to an active object",
     [](EngineTest& t) {
         // Awake and OnEnable run while the component is being added. Start waits for the first
         // frame and does not come again in the second.
         t.AddRecorder(GameObject::Create("a"), "a");
         t.Steps(2);
     },
     {"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate", "a:Update", "a:LateUpdate"}},
    {"added to an inactive object wakes on activation",
     [](EngineTest& t) {
         GameObject& object = GameObject::Create("a");
         // Must come before AddRecorder: on an active object Awake would run immediately. The step
         // before the marker adds no line, as an inactive object gets no hooks.
         object.SetActive(false);
         t.AddRecorder(object, "a");
         t.Steps(1);
         t.journal.push_back("activate");
         object.SetActive(true);
         t.Steps(1);
     },
     {"activate", "a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}},
    {"a disabled component wakes but neither enables nor updates",
     [](EngineTest& t) {
         Recorder& recorder = t.AddRecorder(GameObject::Create("a"), "a");
         // The component was enabled when it was added, so Awake, OnEnable and OnDisable are all
         // written before the first step. Start is held back until a frame in which the component
         // is enabled.
         recorder.SetEnabled(false);
         t.Steps(1);
         t.journal.push_back("enable");
         recorder.SetEnabled(true);
         t.Steps(1);
     },
     {"a:Awake", "a:OnEnable", "a:OnDisable", "enable", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}},
    {"deactivating a parent disables its children, reactivating enables them without a second Awake",
     [](EngineTest& t) {
         GameObject& parent = GameObject::Create("p");
         GameObject& child = GameObject::Create("c");
         child.transform().SetParent(&parent.transform());
         t.AddRecorder(child, "c");
         // Changes only the parent's own flag. The child keeps activeSelf and loses
         // activeInHierarchy, which is why reactivating the parent is enough to enable it again.
         parent.SetActive(false);
         EXPECT_FALSE(child.activeInHierarchy());
         EXPECT_TRUE(child.activeSelf());
         parent.SetActive(true);
     },
     {"c:Awake", "c:OnEnable", "c:OnDisable", "c:OnEnable"}},
    {"parenting under an inactive object disables",
     [](EngineTest& t) {
         GameObject& parent = GameObject::Create("p");
         parent.SetActive(false);
         GameObject& child = GameObject::Create("c");
         t.AddRecorder(child, "c");
         // The child's own flag is still set, but its new parent is inactive, so the move alone
         // triggers OnDisable.
         child.transform().SetParent(&parent.transform());
     },
     {"c:Awake", "c:OnEnable", "c:OnDisable"}},
    {"a component added during Update starts the next frame",
     [](EngineTest& t) {
         GameObject& object = GameObject::Create("a");
         Recorder& first = t.AddRecorder(object, "a");
         first.onUpdate = [&t](Recorder& self) {
             self.onUpdate = nullptr;
             t.AddRecorder(self.gameObject(), "b");
         };
         // Two frames are needed: b wakes and enables inside the first Update, but gets its Start
         // only in the second frame, ahead of both Updates.
         t.Steps(2);
     },
     {"a:Awake", "a:OnEnable", "a:Start", "a:Update", "b:Awake", "b:OnEnable", "a:LateUpdate", "b:Start",
      "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}},
    {"one frame: Update, tasks, physics, LateUpdate, render, end-of-frame tasks, destroys",
     [](EngineTest& t) {
         GameObject& object = GameObject::Create("a");
         Recorder& recorder = t.AddRecorder(object, "a");
         // Writes "a:task" right here, before the first stage of the frame.
         recorder.StartTask(NoteAfterUpdateAndAtEnd(recorder));
         // The request is made in Update, yet LateUpdate and the end-of-frame part of the task
         // still run, because destroys are carried out last.
         recorder.onUpdate = [](Recorder& self) { GameObject::Destroy(self.gameObject()); };
         for (auto [stage, label] : {std::pair{FrameStage::EarlyUpdate, "early"},
                                     {FrameStage::Physics, "physics"},
                                     {FrameStage::Render, "render"},
                                     {FrameStage::EndOfFrame, "end stage"}}) {
             // Each stage writes its label when it is reached. Tasks waiting for the end of the
             // frame resume before the subscribers of EndOfFrame, so "end stage" follows the
             // task's line.
             t.engine.stage(stage).Subscribe(
                 [&t, label = std::string(label)] { t.journal.push_back(label); });
         }
         t.Steps(1);
     },
     {"a:Awake", "a:OnEnable", "a:task", "early", "a:Start", "a:Update", "a:task after Update", "physics",
      "a:LateUpdate", "render", "a:task at end of frame", "end stage", "a:OnDisable", "a:OnDestroy"}},
};

class LifecycleTest : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTest, HooksRunInOrder) {
    EngineTest t;
    GetParam().run(t);
    EXPECT_EQ(t.journal, GetParam().expected);
}

// GoogleTest accepts only letters, digits and underscores in parameter names, so the spaces,
// commas and colons of the readable names are replaced.
INSTANTIATE_TEST_SUITE_P(Core, LifecycleTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        // The cast matters: isalnum is undefined for negative values, which a plain char can hold.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
});

TEST(Lifecycle, HookErrorIsLoggedAndTheFrameGoesOn) {
    struct Throwing : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    EngineTest t;
    // x is created first, so its Update throws before a has its turn. The full set of lines for a
    // shows that the exception ended neither the Update pass nor the frame.
    GameObject::Create("x").AddComponent<Throwing>();
    t.AddRecorder(GameObject::Create("a"), "a");
    t.Steps(1);
    EXPECT_EQ(t.journal, (Lines{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST(Lifecycle, EngineTeardownDestroysEveryObject) {
    std::vector<std::string> journal;
    {
        // Uses a bare Engine in an inner block rather than EngineTest, so that the teardown
        // happens before the checks while the journal still exists.
        Engine engine;
        GameObject& kept = GameObject::Create("kept");
        GameObject::DontDestroyOnLoad(kept);
        kept.AddComponent<Recorder>(journal, "kept");
        GameObject::Create("a").AddComponent<Recorder>(journal, "a");
    }
    // The object of the ordinary scene goes first and the persistent one last, although kept was
    // created earlier.
    EXPECT_EQ(journal, (Lines{"kept:Awake", "kept:OnEnable", "a:Awake", "a:OnEnable", "a:OnDisable",
                              "a:OnDestroy", "kept:OnDisable", "kept:OnDestroy"}));
    EXPECT_EQ(Engine::TryCurrent(), nullptr);
}

} // namespace
} // namespace Quillane::Testing
