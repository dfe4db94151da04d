/*
 * Sends notifications to the desktop's server through libnotify and keeps those shown, so that
 * CloseAll can take them back. Open gives a display only after a server has answered;
 * RegisterChannel stores the channel whose id and importance later Show calls use.
 */
#include "platform/notify/LibnotifyDisplay.h"

#include "platform/core/Log.h"
#include "platform/notify/LogNotificationDisplay.h"

#include <cstdlib>
#include <libnotify/notify.h>

namespace Quillane {

namespace {

// 2 and below is low, 3 is normal, 4 and above is critical.
NotifyUrgency UrgencyOf(std::int32_t importance) {
    if (importance <= 2) return NOTIFY_URGENCY_LOW;
    if (importance >= 4) return NOTIFY_URGENCY_CRITICAL;
    return NOTIFY_URGENCY_NORMAL;
}

// Whether a notification server answers: without a session bus libnotify would fail at each Show.
bool ServerAnswers() {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus) return false;
    if (!notify_is_initted() && !notify_init("Quillane")) return false;
    char* name = nullptr;
    char* vendor = nullptr;
    char* version = nullptr;
    char* protocolVersion = nullptr;
    const bool answers = notify_get_server_info(&name, &vendor, &version, &protocolVersion);
    // The four strings belong to the caller; g_free accepts null for those not filled in.
    g_free(name);
    g_free(vendor);
    g_free(version);
    g_free(protocolVersion);
    return answers;
}

} // namespace

std::unique_ptr<LibnotifyDisplay> LibnotifyDisplay::Open() {
    if (!ServerAnswers()) return nullptr;
    return std::unique_ptr<LibnotifyDisplay>(new LibnotifyDisplay());
}

std::unique_ptr<INotificationDisplay> LibnotifyDisplay::OpenOrLog() {
    if (auto display = Open()) return display;
    Log::Info("No notification server on the session bus: reminders go to the log");
    return std::make_unique<LogNotificationDisplay>();
}

LibnotifyDisplay::~LibnotifyDisplay() {
    // Releases the references only: the notifications are not closed here.
    for (NotifyNotification* notification : _shown)
        g_object_unref(notification);
}

bool LibnotifyDisplay::RegisterChannel(const NotificationChannel& channel) {
    _channel = channel;
    notify_set_app_name(channel.name.c_str());
    return true;
}

void LibnotifyDisplay::Show(const std::string& title, const std::string& text) {
    NotifyNotification* notification = notify_notification_new(title.c_str(), text.c_str(), nullptr);
    notify_notification_set_category(notification, _channel.id.c_str());
    notify_notification_set_urgency(notification, UrgencyOf(_channel.importance));
    GError* error = nullptr;
    if (!notify_notification_show(notification, &error)) {
        // The message is read before the error is freed. A notification that failed is released at
        // once and does not enter _shown.
        Log::Warning("Notification not shown: {}", error ? error->message : "unknown error");
        g_clear_error(&error);
        g_object_unref(notification);
        return;
    }
    // Keeps the reference from notify_notification_new until CloseAll or the destructor releases
    // it.
    _shown.push_back(notification);
}

void LibnotifyDisplay::CloseAll() {
    for (NotifyNotification* notification : _shown) {
        // The null error pointer ignores a failed close; the reference is released either way.
        notify_notification_close(notification, nullptr);
        g_object_unref(notification);
    }
    _shown.clear();
}

} // namespace Quillane
