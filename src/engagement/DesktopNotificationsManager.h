#pragma once

#include "engagement/NotificationInfo.h"
#include "platform/notify/NotificationChannel.h"

#include <chrono>
#include <vector>

namespace Quillane {

class INotificationDisplay;

// The desktop's side of the reminders: the system has no notification that waits for its time, so the
// running game keeps the pending ones and shows each on the installed INotificationDisplay once the
// wall clock (Time::Now, which tests replace) reaches it. Without a display nothing is shown.
class DesktopNotificationsManager {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    struct Pending {
        NotificationInfo info;
        TimePoint fireTime;
    };

    // The one channel of the game's notifications.
    static NotificationChannel Channel();

    // Registers the channel on the display.
    static void PlatformInitialization();
    // Waits for the fire time: now plus the delay.
    void ScheduleDesktopNotification(const NotificationInfo& info);
    // Shows the notifications whose time has come, in the order of their times.
    void ShowDue();
    // Forgets the pending notifications and takes back those on the screen.
    void CancelAll();

    const std::vector<Pending>& pending() const { return _pending; }

private:
    std::vector<Pending> _pending;
};

} // namespace Quillane
