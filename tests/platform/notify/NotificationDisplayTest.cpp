/*
 * Hides the session bus address and checks that notifications then end up in the log, with the
 * channel's id, title and text on one line.
 */
#include "platform/core/LogCapture.h"
#include "platform/notify/LibnotifyDisplay.h"
#include "platform/notify/LogNotificationDisplay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace Quillane {

TEST(NotificationDisplay, WithoutASessionBusTheRemindersGoToTheLog) {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied before unsetenv, which may invalidate the pointer getenv returned.
    const std::string saved = bus ? bus : "";
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_EQ(LibnotifyDisplay::Open(), nullptr);
    auto display = LibnotifyDisplay::OpenOrLog();
    // Restored before the ASSERT, whose early return would otherwise leave later tests without the
    // address.
    if (bus) setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
    ASSERT_NE(dynamic_cast<LogNotificationDisplay*>(display.get()), nullptr);

    LogCapture log;
    EXPECT_TRUE(display->RegisterChannel({"quillane", "Quillane", "Notifications", 3}));
    display->Show("Le saviez-vous ?", "Quillane attend vos champions 🏆!");
    display->CloseAll();
    EXPECT_TRUE(log.Contains("Notification [quillane]: Le saviez-vous ? — Quillane attend vos champions 🏆!"));
}

} // namespace Quillane
