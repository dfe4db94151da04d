#pragma once

#include "engagement/DesktopNotificationsManager.h"
#include "platform/core/SceneSingleton.h"

namespace Quillane {

// The registered holder of the pending reminders (a later duplicate destroys itself); checks each
// frame whether one is due.
class NotificationsManager : public SceneSingleton<NotificationsManager> {
public:
    DesktopNotificationsManager& platform() { return _platform; }

protected:
    void Update() override { _platform.ShowDue(); }

private:
    DesktopNotificationsManager _platform;
};

} // namespace Quillane
