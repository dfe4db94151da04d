/*
 * Checks two ways of sharing one component between scenes: a service created on first request in
 * the persistent scene, and a component that registers itself when the scene holding it loads. The
 * calls are static and work on the engine that is alive, so a test builds its EngineTest before
 * using them. Destroying an object takes effect at the end of a frame, which is why tests step the
 * engine before they check that it is gone. Counters on the components are static and outlive an
 * engine, so they are set to zero before a test relies on them.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/core/PersistentService.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneSingleton.h"

namespace Quillane::Testing {
namespace {

struct Counter : Component {
    static inline int made = 0;
    Counter() { ++made; }
};

TEST(PersistentService, FirstUseCreatesANamedPersistentObjectLaterUsesReturnIt) {
    EngineTest t;
    SceneManager::RegisterScene("A", nullptr);
    Counter::made = 0;
    Counter* first = PersistentService<Counter>::Get("LevelSession");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "LevelSession");
    EXPECT_EQ(&first->gameObject().scene(), &SceneManager::persistentScene());
    // The load replaces the ordinary scene. The same pointer and a count of 1 afterwards show that
    // the service survived and was not made again.
    SceneManager::LoadScene("A");
    EXPECT_EQ(PersistentService<Counter>::Get("LevelSession"), first);
    EXPECT_EQ(Counter::made, 1);
}

TEST(PersistentService, RecreatedOnlyAfterItsObjectWasDestroyed) {
    EngineTest t;
    Counter::made = 0;
    Counter* first = PersistentService<Counter>::Get("Analytics");
    GameObject::Destroy(first->gameObject());
    EXPECT_EQ(PersistentService<Counter>::Get("Analytics"), first); // until the end of the frame
    t.Steps(1);
    // Existing looks without creating. Get would hide the empty state by making a new service.
    EXPECT_EQ(PersistentService<Counter>::Existing(), nullptr);
    Counter* second = PersistentService<Counter>::Get("Analytics");
    ASSERT_NE(second, nullptr);
    // The count proves the second creation. Comparing addresses would not, since the new component
    // may reuse the freed memory.
    EXPECT_EQ(Counter::made, 2);
}

TEST(PersistentService, RefusesToCreateAfterTheQuitNotification) {
    EngineTest t;
    Counter* alive = PersistentService<Counter>::Get("LevelSession", true);
    t.engine.NotifyQuit();
    EXPECT_EQ(PersistentService<Counter>::Get("LevelSession", true), alive); // an existing one is still given
    GameObject::Destroy(alive->gameObject());
    t.Steps(1);
    // The old instance is gone, so Get would have to create one. The flag turns that into null,
    // and the Find below shows that no bare object was left behind.
    EXPECT_EQ(PersistentService<Counter>::Get("LevelSession", true), nullptr);
    EXPECT_EQ(GameObject::Find("LevelSession"), nullptr);
    EXPECT_NE(PersistentService<Counter>::Get("LevelSession", false), nullptr); // the flag is per call
}

TEST(PersistentService, FreshEngineStartsWithoutTheService) {
    {
        // The inner scope ends this engine before the next is built, so a pointer kept in static
        // storage would show up as a stale service.
        EngineTest t;
        PersistentService<Counter>::Get("X");
    }
    EngineTest t;
    EXPECT_EQ(PersistentService<Counter>::Existing(), nullptr);
}

struct Modal : SceneSingleton<Modal> {
    static inline int awakened = 0;
    // In the Home scene a Modal sits under Canvas, which belongs to that scene, so it has to leave
    // its parent to outlive the load.
    Modal() : SceneSingleton<Modal>({.keepAcrossLoads = true, .detachFromParent = true}) {}
    void AwakeInstance() override { ++awakened; }
};

struct Popup : SceneSingleton<Popup> {
    Popup() : SceneSingleton<Popup>({.keepAcrossLoads = false}) {}
};

struct SingletonTest : EngineTest {
    SingletonTest() {
        Modal::awakened = 0;
        SceneManager::RegisterScene("Home", [](Scene& scene) {
            GameObject& canvas = GameObject::Create("Canvas", scene);
            GameObject& modal = GameObject::Create("ConnectionErrorModal", scene);
            // The parent is set before the component is added, so the modal has something to
            // detach from when it registers.
            modal.transform().SetParent(&canvas.transform());
            modal.AddComponent<Modal>();
            GameObject::Create("NotConnectedPopup", scene).AddComponent<Popup>();
        });
        SceneManager::RegisterScene("Other", nullptr);
    }
    static int CountNamed(const std::string& name) {
        int count = 0;
        GameObject::VisitAll(true, [&](GameObject& object) {
            // The comparison adds 0 or 1. Returning false for a match too lets the walk go on, so
            // duplicates are counted.
            count += object.name() == name;
            return false;
        });
        return count;
    }
};

TEST(SceneSingleton, FirstInstanceRegistersDetachesAndIsKept) {
    SingletonTest t;
    SceneManager::LoadScene("Home");
    Modal* modal = Modal::Instance();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->transform().parent(), nullptr);
    EXPECT_EQ(&modal->gameObject().scene(), &SceneManager::persistentScene());
    SceneManager::LoadScene("Other");
    EXPECT_EQ(Modal::Instance(), modal);
}

TEST(SceneSingleton, LaterInstanceDestroysItsOwnObject) {
    SingletonTest t;
    SceneManager::LoadScene("Home");
    Modal* first = Modal::Instance();
    SceneManager::LoadScene("Home");
    EXPECT_EQ(Modal::Instance(), first);
    // The second modal is only marked for destruction by the load; it can still be found until
    // this frame ends.
    t.Steps(1);
    EXPECT_EQ(SingletonTest::CountNamed("ConnectionErrorModal"), 1);
    EXPECT_EQ(Modal::awakened, 1);
    EXPECT_NE(GameObject::Find("Canvas"), nullptr); // only its own object goes
}

TEST(SceneSingleton, NotKeptInstanceDiesWithItsSceneAndTheNextOneRegisters) {
    SingletonTest t;
    SceneManager::LoadScene("Home");
    const Ref<Popup> first = Popup::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject().scene().name(), "Home");
    SceneManager::LoadScene("Other");
    // No step is needed here: loading the other scene has already taken the popup down.
    EXPECT_EQ(Popup::Instance(), nullptr);
    SceneManager::LoadScene("Home");
    EXPECT_NE(Popup::Instance(), nullptr);
}

} // namespace
} // namespace Quillane::Testing
