#pragma once

#include "platform/core/Component.h"

namespace Quillane {

// At start: the channel registered, everything pending cancelled, and the profile reminder scheduled
// for a family with a child.
class NotificationsInitializer : public Component {
protected:
    void Start() override;

private:
    Task Initialize();
};

} // namespace Quillane
