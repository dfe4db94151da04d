#include <gtest/gtest.h>

#include <vector>

#include "platform/core/FramePacer.h"

using namespace Quillane;

namespace {

// One frame as the loop reports it: how long its work took, whether it was shown and how long
// showing took (part of the work).
struct Frame {
    double work;
    bool shown;
    double show;
};

struct PacingCase {
    const char* name;
    std::vector<Frame> frames;
    // The waits after each frame but the first (which starts the count), in 1/60 s.
    std::vector<double> waits;
};

class Pacing : public testing::TestWithParam<PacingCase> {};

TEST_P(Pacing, WaitsFillTheFramePeriodUnlessTheDisplayPacesTheLoop) {
    const PacingCase& c = GetParam();
    FramePacer pacer(60);
    const double period = 1.0 / 60;
    double now = 100;
    std::vector<double> waits;
    for (const Frame& frame : c.frames) {
        now += frame.work * period;
        const double wait = pacer.WaitAfter(now, frame.shown, frame.show * period);
        waits.push_back(wait / period);
        now += wait;
    }
    waits.erase(waits.begin());
    ASSERT_EQ(waits.size(), c.waits.size());
    for (std::size_t i = 0; i < waits.size(); ++i)
        EXPECT_NEAR(waits[i], c.waits[i], 1e-6) << "after frame " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Pacing,
    testing::Values(
        // A renderer whose present returns at once: the loop sleeps the rest of each period.
        PacingCase{
            "PresentDoesNotWait", {{0.2, true, 0.01}, {0.2, true, 0.01}, {0.5, true, 0.01}}, {0.8, 0.5}},
        // Unchanged frames are not shown, and the loop still keeps to the rate.
        PacingCase{"NothingShown", {{0.1, false, 0}, {0.1, false, 0}, {0.1, false, 0}}, {0.9, 0.9}},
        // A present that waits for the display: no sleep on top of it.
        PacingCase{"VsyncWaits", {{1, true, 0.9}, {1, true, 0.9}, {1, true, 0.9}, {1, true, 0.9}}, {0, 0, 0}},
        // A frame longer than the period: the next starts at once, then the rate resumes.
        PacingCase{
            "LongFrame", {{0.2, false, 0}, {3, false, 0}, {0.2, false, 0}, {0.2, false, 0}}, {0, 0.8, 0.8}},
        // The display stops waiting (vsync lost, window covered): sleeps come back as the average falls.
        PacingCase{"VsyncLost",
                   {{1, true, 0.9},
                    {1, true, 0.9},
                    {1, true, 0.9},
                    {0.1, true, 0},
                    {0.1, true, 0},
                    {0.1, true, 0},
                    {0.1, true, 0}},
                   {0, 0, 0, 0, 0.9, 0.9}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
