/*
 * Checks how scenes are registered, loaded, stacked, unloaded and loaded over several frames.
 * SceneTest registers three small scenes and keeps two logs: the journal gets the hooks of the
 * objects, and events gets the loaded and unloaded notices. Outside a frame a load is carried out
 * before LoadScene returns, so many checks follow it directly; during a frame it waits for the
 * frame's end. Asynchronous loads advance with each step and can be held back just before
 * activation. Requests that can't be met are checked through the captured log and the unchanged
 * list of scenes.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace Quillane::Testing {
namespace {

using Lines = std::vector<std::string>;

// Scenes "A", "B", "Loading": each builds one object named after the scene in lower case.
struct SceneTest : EngineTest {
    // The registration order gives A, B and Loading the build indexes 0, 1 and 2. The engine in
    // the base struct is constructed before this body runs, so the scene calls have an engine to
    // work on.
    SceneTest() {
        for (const char* name : {"A", "B", "Loading"}) {
            // The name is captured by value because the builder runs long after the loop has
            // ended; it points to a string literal, which stays valid.
            SceneManager::RegisterScene(name, [this, name](Scene& scene) {
                std::string object = name;
                for (char& c : object)
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                AddRecorder(GameObject::Create(object, scene), object);
            });
        }
        SceneManager::sceneLoaded().Subscribe([this](Scene& scene, LoadSceneMode mode) {
            events.push_back("loaded " + scene.name() +
                             (mode == LoadSceneMode::Single ? " single" : " additive"));
        });
        SceneManager::sceneUnloaded().Subscribe(
            [this](Scene& scene) { events.push_back("unloaded " + scene.name()); });
    }
    // Lists the names in the order of the scene manager, so a comparison checks the loading order
    // as well.
    Lines LoadedNames() const {
        Lines names;
        for (int i = 0; i < SceneManager::sceneCount(); ++i)
            names.push_back(SceneManager::GetSceneAt(i)->name());
        return names;
    }
    Lines events;
};

TEST(SceneRegistry, BuildIndexesFollowRegistrationOrder) {
    SceneTest t;
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
    // Indexes 0 to 2 are taken by the constructor, so the next new name gets 3. The builder may be
    // null here, as this scene is not loaded.
    EXPECT_EQ(SceneManager::RegisterScene("C", nullptr), 3);
    EXPECT_EQ(SceneManager::RegisterScene("A", nullptr), 0); // same name: builder replaced
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(1), "B");
    SceneManager::LoadScene(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
}

TEST(SceneLoad, SingleReplacesEveryLoadedScene) {
    SceneTest t;
    SceneManager::LoadScene("A");
    SceneManager::LoadScene("B", LoadSceneMode::Additive);
    // Held as a Ref because the object is destroyed by the load below, and the test asks about it
    // afterwards.
    const Ref<GameObject> a = GameObject::Find("a");
    t.events.clear();
    t.journal.clear();

    SceneManager::LoadScene("Loading");

    EXPECT_EQ(t.LoadedNames(), Lines{"Loading"});
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loading");
    EXPECT_FALSE(a);
    // The old scenes are unloaded in the order they were loaded, and only then is the new one
    // announced.
    EXPECT_EQ(t.events, (Lines{"unloaded A", "unloaded B", "loaded Loading single"}));
    // The objects of both old scenes have run OnDestroy before the new object wakes, so an Awake
    // in the new scene doesn't meet objects of the scenes it replaces.
    EXPECT_EQ(t.journal, (Lines{"a:OnDisable", "a:OnDestroy", "b:OnDisable", "b:OnDestroy", "loading:Awake",
                                "loading:OnEnable"}));
}

TEST(SceneLoad, AdditiveStacksAndKeepsTheActiveScene) {
    SceneTest t;
    SceneManager::LoadScene("A");
    SceneManager::LoadScene("B", LoadSceneMode::Additive);
    EXPECT_EQ(t.LoadedNames(), (Lines{"A", "B"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "A");
    EXPECT_NE(GameObject::Find("a"), nullptr);
    // The object belongs to the scene whose builder made it, even though A is still the active
    // scene.
    EXPECT_EQ(&GameObject::Find("b")->scene(), SceneManager::GetSceneByName("B"));
    // A new engine starts with a scene named "Untitled", which the first single load replaces. The
    // additive load adds no unload line.
    EXPECT_EQ(t.events, (Lines{"unloaded Untitled", "loaded A single", "loaded B additive"}));
}

TEST(SceneLoad, UnloadRemovesOneSceneAndMovesTheActiveScene) {
    SceneTest t;
    SceneManager::LoadScene("A");
    SceneManager::LoadScene("B", LoadSceneMode::Additive);
    t.events.clear();
    // A is the active scene, so removing it has to hand that role to the scene that remains.
    SceneManager::UnloadScene("A");
    EXPECT_EQ(t.LoadedNames(), Lines{"B"});
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
    EXPECT_EQ(t.events, Lines{"unloaded A"});
}

TEST(SceneLoad, PersistentObjectsSurviveSingleLoads) {
    SceneTest t;
    SceneManager::LoadScene("A");
    GameObject& kept = *GameObject::Find("a");
    // Moves the object out of A into the persistent scene, so the reference stays usable through
    // the two single loads that follow.
    GameObject::DontDestroyOnLoad(kept);
    SceneManager::LoadScene("B");
    SceneManager::LoadScene("A");
    EXPECT_EQ(&kept.scene(), &SceneManager::persistentScene());
    EXPECT_EQ(GameObject::FindObjectsOfType<Recorder>().size(), 2u); // the kept one and the new scene's
    // The persistent scene still holds an object but is not counted among the loaded scenes.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST(SceneLoad, DontDestroyOnLoadKeepsOnlyRoots) {
    SceneTest t;
    LogCapture log;
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child");
    child.transform().SetParent(&parent.transform());
    // Refused with a message, since a child can't leave the scene of its parent on its own.
    GameObject::DontDestroyOnLoad(child);
    EXPECT_TRUE(log.Contains("root"));
    EXPECT_EQ(&child.scene(), &SceneManager::GetActiveScene());
    // Moving the root takes the child along, so both end up in the persistent scene.
    GameObject::DontDestroyOnLoad(parent);
    EXPECT_EQ(&child.scene(), &SceneManager::persistentScene());
}

TEST(SceneLoad, DuringAFrameTheLoadHappensAtTheEndOfTheFrame) {
    SceneTest t;
    SceneManager::LoadScene("A");
    Recorder& a = *GameObject::Find("a")->GetComponent<Recorder>();
    std::string activeInLateUpdate;
    // The request comes from inside a frame, so it is only noted: the objects being updated must
    // not vanish in the middle of the pass.
    a.onUpdate = [](Recorder&) { SceneManager::LoadScene("B"); };
    // Render comes after Update in the same frame, so the name read here shows that the requested
    // load has not been applied yet.
    t.engine.stage(FrameStage::Render).Subscribe([&] {
        activeInLateUpdate = SceneManager::GetActiveScene().name();
    });
    t.Steps(1);
    EXPECT_EQ(activeInLateUpdate, "A");
    EXPECT_EQ(t.LoadedNames(), Lines{"B"});
}

TEST(SceneLoad, LoadAskedWhileALoadIsAppliedFollowsIt) {
    SceneTest t;
    SceneManager::RegisterScene("Splash", [&t](Scene& scene) {
        // The action is set after AddRecorder and still takes effect, because Awake is held back
        // until the builder has returned. It then asks for A while Splash is still being loaded.
        t.AddRecorder(GameObject::Create("splash", scene), "splash").onAwake = [](Recorder&) {
            SceneManager::LoadScene("A");
        };
    });
    SceneManager::LoadScene("Splash");
    EXPECT_EQ(t.LoadedNames(), Lines{"A"});
    // Splash is announced as loaded before it is unloaded again: the inner request waits for the
    // running load to finish. Both loads are done when the outer LoadScene returns.
    EXPECT_EQ(t.events,
              (Lines{"unloaded Untitled", "loaded Splash single", "unloaded Splash", "loaded A single"}));
}

TEST(SceneLoad, BuilderWiringIsInPlaceBeforeAwake) {
    struct Wired : Component {
        Ref<GameObject> target;
        std::string seenInAwake;
        // Records whether the link was set when Awake ran; "nothing" would mean that Awake came
        // before the builder had finished.
        void Awake() override { seenInAwake = target ? target->name() : "nothing"; }
    };
    EngineTest t;
    SceneManager::RegisterScene("W", [](Scene& scene) {
        Wired& wired = GameObject::Create("wired", scene).AddComponent<Wired>();
        // Set after AddComponent, which on an active object outside a builder would already have
        // run Awake.
        wired.target = GameObject::Create("target"); // Create without a scene: the scene being built
    });
    SceneManager::LoadScene("W");
    const auto* wired = GameObject::FindObjectOfType<Wired>();
    ASSERT_NE(wired, nullptr);
    EXPECT_EQ(wired->seenInAwake, "target");
    EXPECT_EQ(&GameObject::Find("target")->scene(), SceneManager::GetSceneByName("W"));
}

TEST(SceneLoad, UnknownSceneChangesNothing) {
    SceneTest t;
    SceneManager::LoadScene("A");
    LogCapture log;
    t.events.clear();

    SceneManager::LoadScene("Missing");
    SceneManager::LoadScene(42);
    SceneManager::UnloadScene("Missing");
    // An unknown name still yields an operation instead of null, but it makes no progress and does
    // not finish. Code that waits for it without checking would wait forever.
    const auto operation = SceneManager::LoadSceneAsync("Missing");
    // More frames than the three a registered scene needs to become ready, so a late change would
    // show up.
    t.Steps(5);

    EXPECT_EQ(t.LoadedNames(), Lines{"A"});
    EXPECT_TRUE(t.events.empty());
    EXPECT_NE(GameObject::Find("a"), nullptr);
    EXPECT_TRUE(log.Contains("'Missing' couldn't be loaded"));
    EXPECT_TRUE(log.Contains("'Missing' couldn't be unloaded"));
    EXPECT_TRUE(log.Contains("build index 42"));
    ASSERT_NE(operation, nullptr);
    EXPECT_EQ(operation->progress(), 0);
    EXPECT_FALSE(operation->isDone());
}

TEST(SceneLoad, LastLoadedSceneCannotBeUnloaded) {
    SceneTest t;
    SceneManager::LoadScene("A");
    LogCapture log;
    // Refused, so there is still a scene left to be the active one.
    SceneManager::UnloadScene("A");
    EXPECT_EQ(t.LoadedNames(), Lines{"A"});
    EXPECT_TRUE(log.Contains("only loaded scene"));
}

TEST(SceneAsync, ProgressStopsAtNinetyPercentUntilActivationIsAllowed) {
    SceneTest t;
    SceneManager::LoadScene("A");
    const auto operation = SceneManager::LoadSceneAsync("B");
    // Has to be cleared before progress reaches 0.9, since a ready scene is activated in the same
    // step when this is still set.
    operation->allowSceneActivation = false;
    bool completed = false;
    // The handler stores isDone() rather than true, to prove that the operation already counts as
    // done when it is called.
    operation->completed.Subscribe([&](AsyncOperation& op) { completed = op.isDone(); });
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        t.Steps(1);
        progress.push_back(operation->progress());
    }
    // Progress grows by 0.3 per frame, reaches 0.9 in the third and stays there while activation
    // is held. The vectors are compared exactly, so the values must equal these floats without
    // rounding differences.
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f, 0.9f}));
    EXPECT_EQ(t.LoadedNames(), Lines{"A"});
    EXPECT_FALSE(operation->isDone());

    operation->allowSceneActivation = true;
    // The scene is ready, so a single frame is enough to activate it. Progress goes from 0.9
    // straight to 1.
    t.Steps(1);
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(completed);
    EXPECT_EQ(operation->progress(), 1.0f);
    EXPECT_EQ(t.LoadedNames(), Lines{"B"});
}

TEST(SceneAsync, AllowedFromTheStartActivatesOnceReady) {
    SceneTest t;
    SceneManager::LoadScene("A");
    const auto operation = SceneManager::LoadSceneAsync("B", LoadSceneMode::Additive);
    // Two frames bring progress to 0.6. The third makes the scene ready and activates it in the
    // same step, as nothing holds it back.
    t.Steps(2);
    EXPECT_FALSE(operation->isDone());
    t.Steps(1);
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(t.LoadedNames(), (Lines{"A", "B"}));
}

// The loading screen: an additive scene whose task loads the target with activation held and lets it
// go at 0.9; the target replaces every scene, the loading scene included.
TEST(SceneAsync, LoadingSceneIsReplacedByTheSceneItLoads) {
    struct LoadingScreen : Component {
        std::vector<float> shown;
        void Start() override {
            StartTask([this]() -> Task {
                auto operation = SceneManager::LoadSceneAsync("B");
                operation->allowSceneActivation = false;
                // Waits for 0.9 and not for 1, which would not come while activation is held. The
                // values 0, 0.3 and 0.6 are stored; at 0.9 the loop ends before storing.
                while (operation->progress() < 0.9f) {
                    shown.push_back(operation->progress());
                    co_await WaitFrames{1};
                }
                operation->allowSceneActivation = true;
            });
        }
    };
    SceneTest t;
    // Registering the name again replaces the builder from SceneTest, so the scene now contains
    // the screen and no Recorder.
    SceneManager::RegisterScene(
        "Loading", [](Scene& scene) { GameObject::Create("screen", scene).AddComponent<LoadingScreen>(); });
    SceneManager::LoadScene("A");
    SceneManager::LoadScene("Loading", LoadSceneMode::Additive);
    const Ref<LoadingScreen> screen = GameObject::FindObjectOfType<LoadingScreen>();
    std::vector<float> shown;
    // The screen dies with its scene when B takes over, so its list is copied at the end of each
    // frame for as long as the Ref is alive.
    t.engine.stage(FrameStage::EndOfFrame).Subscribe([&] {
        if (screen) shown = screen->shown;
    });
    // More frames than the load needs, so the result also shows that the scenes stay settled after
    // the switch.
    t.Steps(10);
    EXPECT_EQ(t.LoadedNames(), Lines{"B"});
    EXPECT_FALSE(screen);
    EXPECT_EQ(shown, (std::vector<float>{0, 0.3f, 0.6f}));
}

} // namespace
} // namespace Quillane::Testing
