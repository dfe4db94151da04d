#pragma once

#include "wire/DashboardBodies.h"
#include "wire/ELevelType.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Quillane {

class LevelHelper {
public:
    // The current child's progress record on the dashboard, once the dashboard has loaded it.
    static inline std::function<std::optional<QuillaneAPI::APIProfile>()> dashboardProfile;

    // How well the child knows a phoneme, from the levels of its current group that train it:
    // 1 with no such level, the sum when it is not above 0, else the average score, with averages
    // below 0.5 shown as 0.2 and below 0.7 as 0.5.
    static float GetPhonemeScore(std::string_view phoneme);
    static std::string GetDescription(ELevelType type);
};

} // namespace Quillane
