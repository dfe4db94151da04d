/*
 * Hands a reminder to the manager's queue; without a manager it is dropped, not kept for later.
 */
#include "engagement/NotificationScheduler.h"

#include "engagement/NotificationsManager.h"

namespace Quillane {

void NotificationScheduler::Schedule(const NotificationInfo& info) {
    if (NotificationsManager* manager = NotificationsManager::Instance())
        manager->platform().ScheduleDesktopNotification(info);
}

} // namespace Quillane
