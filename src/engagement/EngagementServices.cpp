/*
 * Puts the reminders' queue and the two components that fill and empty it on one object.
 */
#include "engagement/EngagementServices.h"

#include "engagement/NotificationsInitializer.h"
#include "engagement/NotificationsManager.h"
#include "engagement/NotificationsOnApplicationPause.h"
#include "platform/core/GameObject.h"

namespace Quillane {

void StartEngagementServices() {
    // A second call finds the registered manager and adds nothing, so the start-up work is not
    // repeated.
    if (NotificationsManager::Instance()) return;
    GameObject& object = GameObject::Create("Notifications");
    object.AddComponent<NotificationsManager>();
    object.AddComponent<NotificationsInitializer>();
    object.AddComponent<NotificationsOnApplicationPause>();
}

} // namespace Quillane
