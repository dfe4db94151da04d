#include "engagement/NotificationsOnApplicationPause.h"

#include "backend/Account.h"
#include "backend/ProfileNameGetter.h"
#include "engagement/NoProfileNotification.h"
#include "engagement/NotificationsCanceller.h"
#include "engagement/WithoutPlayingNotification.h"
#include "platform/core/PersistentService.h"
#include "progression/LevelSession.h"

namespace Quillane {

void NotificationsOnApplicationPause::OnApplicationPause(bool paused) {
    if (!paused) {
        NotificationsCanceller::CancelAllNotifications();
        return;
    }
    // The existing session only: none made yet means none started.
    const LevelSession* session = PersistentService<LevelSession>::Existing();
    if (!session || session->NumberOfSessionsSinceStartup() == 0)
        WithoutPlayingNotification::ScheduleNotification();
    // The resume cancelled the one scheduled at start, and at start nobody was signed in yet: the
    // weekly reminder of a family with a child waits from each departure.
    if (!ProfileNameGetter::GetProfileName(Account::Singleton()).empty())
        NoProfileNotification::ScheduleNoProfile();
}

} // namespace Quillane
