#pragma once

#include "wire/DashboardBodies.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quillane {

// The dashboard's figures from a child's progress record, as parents read them.
namespace ProfileProgressionFigures {

// Seconds to whole minutes, halves to the even minute (2430 s is 40 min).
std::int32_t Minutes(std::int32_t seconds);
// "12 min", or "+ 40 min" above the most the bar shows.
std::string TimeText(std::int32_t minutes, std::int32_t timeMax);
// The time bar's fill, from fillMin (no time) to fillMax (timeMax and above).
float TimeFill(std::int32_t minutes, std::int32_t timeMax, float fillMin, float fillMax);
// Minutes played on each of the last days, oldest first.
std::vector<float> DailyMinutes(const QuillaneAPI::APIProfile& profile);
// Per phoneme group, the average score of the levels the child has played in it, none before any.
std::vector<std::optional<float>> GroupScores(const QuillaneAPI::APIProfile& profile, std::size_t groupCount);

} // namespace ProfileProgressionFigures
} // namespace Quillane
