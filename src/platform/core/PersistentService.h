#pragma once

#include <string>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Quillane {

// A service created on first use: Get() makes a persistent object named objectName holding a T
// (kept across scene loads), and returns the same T afterwards. A new one is made only once the
// previous object was destroyed. With refuseAfterQuit, once the application has received its quit
// notification Get() creates nothing and returns the existing service or nullptr.
//
//     static LevelSession* Instance() { return PersistentService<LevelSession>::Get("LevelSession", true); }
template <typename T> class PersistentService {
public:
    static T* Get(const std::string& objectName, bool refuseAfterQuit = false) {
        if (T* existing = s_instance.get()) return existing;
        if (refuseAfterQuit && Application::isQuitting()) return nullptr;
        GameObject& object = GameObject::Create(objectName);
        GameObject::DontDestroyOnLoad(object);
        T& service = object.AddComponent<T>();
        s_instance = Ref<T>(service);
        return &service;
    }
    // The service if it exists, without creating it.
    static T* Existing() { return s_instance.get(); }

private:
    static inline Ref<T> s_instance;
};

} // namespace Quillane
