#pragma once

#include "platform/notify/INotificationDisplay.h"

namespace Quillane {

// Where no notification server answers (no session bus, a headless run): each notification is a line
// of the log, so that it is still seen.
class LogNotificationDisplay : public INotificationDisplay {
public:
    bool RegisterChannel(const NotificationChannel& channel) override;
    void Show(const std::string& title, const std::string& text) override;
    void CloseAll() override {}

private:
    std::string _channel;
};

} // namespace Quillane
