/*
 * Keeps reminders in memory with an absolute fire time and hands them to the installed display
 * when they fall due. ShowDue has to be called regularly, since nothing here wakes by itself, and
 * pending reminders end with the process.
 */
#include "engagement/DesktopNotificationsManager.h"

#include "platform/core/Installed.h"
#include "platform/core/Time.h"
#include "platform/notify/INotificationDisplay.h"

#include <algorithm>

namespace Quillane {

NotificationChannel DesktopNotificationsManager::Channel() {
    return {"quillane", "Quillane", "Notifications", 3};
}

void DesktopNotificationsManager::PlatformInitialization() {
    if (INotificationDisplay* display = Installed<INotificationDisplay>::Get())
        display->RegisterChannel(Channel());
}

void DesktopNotificationsManager::ScheduleDesktopNotification(const NotificationInfo& info) {
    // The delay becomes a fixed moment here, so later calls compare times and never count down.
    _pending.push_back({info, info.dateInfo.After(Time::Now())});
}

void DesktopNotificationsManager::ShowDue() {
    if (_pending.empty()) return;
    const TimePoint now = Time::Now();
    std::vector<Pending> due;
    // Due entries leave the queue before any is shown, so each is handled once, even when no
    // display is there to show it.
    std::erase_if(_pending, [&](const Pending& p) {
        if (p.fireTime > now) return false;
        due.push_back(p);
        return true;
    });
    // Entries are queued in scheduling order, not by time; the stable sort keeps that order for
    // equal times.
    std::stable_sort(due.begin(), due.end(),
                     [](const Pending& a, const Pending& b) { return a.fireTime < b.fireTime; });
    INotificationDisplay* display = Installed<INotificationDisplay>::Get();
    for (const Pending& p : due)
        if (display) display->Show(p.info.title, p.info.text);
}

void DesktopNotificationsManager::CancelAll() {
    _pending.clear();
    if (INotificationDisplay* display = Installed<INotificationDisplay>::Get()) display->CloseAll();
}

} // namespace Quillane
