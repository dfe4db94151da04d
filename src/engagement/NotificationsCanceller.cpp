/*
 * Clears the queue and the screen through the manager; without one it does nothing.
 */
#include "engagement/NotificationsCanceller.h"

#include "engagement/NotificationsManager.h"

namespace Quillane {

void NotificationsCanceller::CancelAllNotifications() {
    if (NotificationsManager* manager = NotificationsManager::Instance()) manager->platform().CancelAll();
}

} // namespace Quillane
