#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Quillane {

struct SceneSingletonOptions {
    bool keepAcrossLoads = true;   // the registered instance's object moves to the persistent scene
    bool detachFromParent = false; // first make the object a root (needed to keep a child object)
};

// A service placed in a scene: the first instance to wake registers as the process-wide instance
// (and, by default, keeps its object across scene loads); any later instance, while the first lives,
// destroys its own object. Derived classes do their own wake-up in AwakeInstance (only the
// registered instance gets it).
//
//     class AccountSession : public SceneSingleton<AccountSession> { void AwakeInstance() override; };
template <typename T> class SceneSingleton : public Component {
public:
    static T* Instance() { return s_instance.get(); }

protected:
    explicit SceneSingleton(SceneSingletonOptions options = {}) : _options(options) {}
    virtual void AwakeInstance() {}
    bool IsRegisteredInstance() const { return s_instance.get() == this; }

    void Awake() final {
        if (T* existing = s_instance.get(); existing && existing != this) {
            GameObject::Destroy(gameObject());
            return;
        }
        s_instance = Ref<T>(static_cast<T&>(*this));
        if (_options.detachFromParent) transform().SetParent(nullptr);
        if (_options.keepAcrossLoads) GameObject::DontDestroyOnLoad(gameObject());
        AwakeInstance();
    }

private:
    static inline Ref<T> s_instance;
    SceneSingletonOptions _options;
};

} // namespace Quillane
