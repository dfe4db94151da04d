#pragma once

#include <chrono>
#include <cstdint>

namespace Quillane {

// A delay from the moment a notification is scheduled.
struct NotificationDateInfo {
    std::int32_t days = 0;
    std::int32_t hours = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;

    // The moment `from` plus the days, then the hours, the minutes and the seconds.
    std::chrono::system_clock::time_point After(std::chrono::system_clock::time_point from) const {
        return from + std::chrono::days(days) + std::chrono::hours(hours) + std::chrono::minutes(minutes) +
               std::chrono::seconds(seconds);
    }
};

} // namespace Quillane
