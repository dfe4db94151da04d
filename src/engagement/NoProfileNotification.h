#pragma once

#include "engagement/NotificationInfo.h"

namespace Quillane {

// The weekly-style reminder of a family with a child profile.
class NoProfileNotification {
public:
    static NotificationInfo Info();
    static void ScheduleNoProfile();
};

} // namespace Quillane
