/*
 * Collects frame durations and summarises them on request, giving 0 when there are none.
 */
#pragma once

#include <algorithm>
#include <vector>

namespace Quillane::Bench {

// Durations of frames in milliseconds and their percentiles.
struct FrameTimes {
    std::vector<double> ms;

    // Sorts a copy, so ms keeps its recording order. Five samples at 0.5 give index 2, the median;
    // p = 1 is clamped to the last.
    double Percentile(double p) const {
        if (ms.empty()) return 0;
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1,
                               static_cast<std::size_t>(p * static_cast<double>(sorted.size())))];
    }
    double Max() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

} // namespace Quillane::Bench
