/*
 * Turns raw play times and level scores into the numbers and texts the dashboard draws. The
 * functions keep no state: Minutes supplies the rounded value that both TimeText and TimeFill
 * take, so label and bar agree. DailyMinutes and GroupScores feed the charts, and bound each input
 * before using it.
 */
#include "screens/ProfileProgressionFigures.h"

#include <algorithm>
#include <cmath>

namespace Quillane::ProfileProgressionFigures {

std::int32_t Minutes(std::int32_t seconds) {
    return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(seconds) / 60.0));
}

std::string TimeText(std::int32_t minutes, std::int32_t timeMax) {
    return (minutes > timeMax ? "+ " : "") + std::to_string(std::min(minutes, timeMax)) + " min";
}

float TimeFill(std::int32_t minutes, std::int32_t timeMax, float fillMin, float fillMax) {
    // A timeMax of zero or less gives a full bar and avoids the division.
    const float share =
        timeMax > 0 ? std::clamp(static_cast<float>(minutes) / static_cast<float>(timeMax), 0.0f, 1.0f)
                    : 1.0f;
    return fillMin + (fillMax - fillMin) * share;
}

std::vector<float> DailyMinutes(const QuillaneAPI::APIProfile& profile) {
    std::vector<float> minutes;
    for (std::int32_t seconds : profile.dailyPlayTime)
        minutes.push_back(static_cast<float>(std::max(seconds, 0)) / 60.0f);
    return minutes;
}

std::vector<std::optional<float>> GroupScores(const QuillaneAPI::APIProfile& profile,
                                              std::size_t groupCount) {
    // One entry per group asked for, even when the profile lists fewer; groups beyond groupCount
    // are ignored.
    std::vector<std::optional<float>> scores(groupCount);
    for (std::size_t g = 0; g < groupCount && g < profile.phonemesGroups.size(); ++g) {
        const auto& levels = profile.phonemesGroups[g].levels;
        // Stays empty rather than 0, so an unplayed group differs from one played with score 0.
        if (levels.empty()) continue;
        float sum = 0;
        for (const QuillaneAPI::APILevel& level : levels)
            sum += std::clamp(level.score, 0.0f, 1.0f);
        scores[g] = sum / static_cast<float>(levels.size());
    }
    return scores;
}

} // namespace Quillane::ProfileProgressionFigures
