#pragma once

#include "engagement/NotificationInfo.h"

#include <array>

namespace Quillane {

// The reminder of a family that left without playing: one of three title and text pairs, 10 minutes
// later.
class WithoutPlayingNotification {
public:
    struct Texts {
        const char* title;
        const char* text;
    };
    static const std::array<Texts, 3>& Pairs();

    // Pair i of the table with the reminder's delay.
    static NotificationInfo Info(int i);
    // Draws a pair and schedules it.
    static void ScheduleNotification();
};

} // namespace Quillane
