#pragma once

#include "domain/Advice.h"
#include "domain/DashboardSummary.h"

#include <vector>

namespace Quillane::Server {

// Chooses the advice for a family from where its children stand, in this order: no child yet; no level
// played yet; no play for PAUSE_DAYS days; long daily play; otherwise the learning step of the child who
// is furthest behind. The fact in the corner changes every day.
class AdviceBook {
public:
    static constexpr int64_t PAUSE_DAYS = 7;
    static constexpr int32_t LONG_DAILY_SECONDS = 30 * 60;

    static Advice Choose(const std::vector<DashboardProfile>& profiles, int64_t now);
};

} // namespace Quillane::Server
