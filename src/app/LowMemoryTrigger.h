#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <functional>

namespace Quillane {

// Frees what it can when the platform warns of low memory.
class LowMemoryTrigger : public Component {
public:
    // Set by the library manager while it exists: drops its cover caches, and the manager itself unless
    // the library home is the active scene.
    static inline std::function<void(bool libraryHomeActive)> releaseLibrary;

    static void ReleaseMemory();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Subscription _subscription = 0;
};

} // namespace Quillane
