#pragma once

#include "platform/notify/NotificationChannel.h"

#include <string>

namespace Quillane {

// Shows notifications now, the platform's way; what waits for its time is the caller's business.
class INotificationDisplay {
public:
    virtual ~INotificationDisplay() = default;
    // Makes the channel the one every later notification is sent on; false when the system refuses.
    virtual bool RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Show(const std::string& title, const std::string& text) = 0;
    // Takes back every notification this display has shown that is still on the screen.
    virtual void CloseAll() = 0;
};

} // namespace Quillane
