/*
 * Carries a reminder's words and its delay, counted from scheduling.
 */
#pragma once

#include "engagement/NotificationDateInfo.h"

#include <string>

namespace Quillane {

struct NotificationInfo {
    std::string title;
    std::string text;
    NotificationDateInfo dateInfo;
};

} // namespace Quillane
