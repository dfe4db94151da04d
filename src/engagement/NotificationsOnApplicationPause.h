#pragma once

#include "platform/core/Component.h"

namespace Quillane {

// Nothing waits while the game is in front: back in the foreground every reminder is cancelled; left
// before any level was started, the without-playing reminder is scheduled, and for a family with a
// child the weekly one.
class NotificationsOnApplicationPause : public Component {
protected:
    void OnApplicationPause(bool paused) override;
};

} // namespace Quillane
