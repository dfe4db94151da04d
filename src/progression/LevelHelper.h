#pragma once

#include "wire/ELevelType.h"

#include <string>
#include <string_view>

namespace Quillane {

class LevelHelper {
public:
    // How well the child the dashboard shows (IDashboardProfile) knows a phoneme, from the levels of its
    // current group that train it:
    // 1 with no such level, the sum when it is not above 0, else the average score, with averages
    // below 0.5 shown as 0.2 and below 0.7 as 0.5.
    static float GetPhonemeScore(std::string_view phoneme);
    static std::string GetDescription(ELevelType type);
};

} // namespace Quillane
