#pragma once

#include "platform/notify/INotificationDisplay.h"

#include <memory>
#include <string>
#include <vector>

typedef struct _NotifyNotification NotifyNotification;

namespace Quillane {

// The desktop's notification server (freedesktop notifications over the session bus, through
// libnotify). The channel becomes the application name and the category of each notification.
class LibnotifyDisplay : public INotificationDisplay {
public:
    // The display when a notification server answers on the session bus, else null.
    static std::unique_ptr<LibnotifyDisplay> Open();
    // A display on the server if one answers, else on the log.
    static std::unique_ptr<INotificationDisplay> OpenOrLog();
    ~LibnotifyDisplay() override;

    bool RegisterChannel(const NotificationChannel& channel) override;
    void Show(const std::string& title, const std::string& text) override;
    void CloseAll() override;

private:
    LibnotifyDisplay() = default;

    NotificationChannel _channel;
    std::vector<NotifyNotification*> _shown;
};

} // namespace Quillane
