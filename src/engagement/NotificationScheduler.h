#pragma once

#include "engagement/NotificationInfo.h"

namespace Quillane {

// Schedules a reminder on the platform; nothing while no NotificationsManager is registered.
class NotificationScheduler {
public:
    static void Schedule(const NotificationInfo& info);
};

} // namespace Quillane
