/*
 * Writes each notification to the log as one info line, marked with the id of the channel
 * registered last.
 */
#include "platform/notify/LogNotificationDisplay.h"

#include "platform/core/Log.h"

namespace Quillane {

bool LogNotificationDisplay::RegisterChannel(const NotificationChannel& channel) {
    _channel = channel.id;
    return true;
}

void LogNotificationDisplay::Show(const std::string& title, const std::string& text) {
    Log::Info("Notification [{}]: {} — {}", _channel, title, text);
}

} // namespace Quillane
