#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Quillane {

// Frees what it can when the platform warns of low memory: the library's caches (ILibraryCache), then
// the resources nothing holds.
class LowMemoryTrigger : public Component {
public:
    static void ReleaseMemory();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Subscription _subscription = 0;
};

} // namespace Quillane
