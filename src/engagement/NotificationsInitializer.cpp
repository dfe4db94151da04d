/*
 * Runs the reminders' start-up as a task spread over two frames, ending with at most one reminder
 * queued by it.
 */
#include "engagement/NotificationsInitializer.h"

#include "backend/Account.h"
#include "backend/ProfileNameGetter.h"
#include "engagement/DesktopNotificationsManager.h"
#include "engagement/NoProfileNotification.h"
#include "engagement/NotificationsCanceller.h"
#include "platform/core/Task.h"

namespace Quillane {

void NotificationsInitializer::Start() {
    StartTask(Initialize());
}

Task NotificationsInitializer::Initialize() {
    DesktopNotificationsManager::PlatformInitialization();
    co_await WaitFrames{1};
    // Must come before the scheduling below: cancelling empties the whole queue and would take the
    // new reminder with it.
    NotificationsCanceller::CancelAllNotifications();
    if (!ProfileNameGetter::GetProfileName(Account::Singleton()).empty())
        NoProfileNotification::ScheduleNoProfile();
}

} // namespace Quillane
