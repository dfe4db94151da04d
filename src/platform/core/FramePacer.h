#pragma once

namespace Quillane {

// Holds a frame loop to its rate by measured time: after each frame, how long to wait before the
// next. While showing a frame takes a good part of the period (the display's vsync waits), the
// display paces the loop and nothing is added; when showing returns at once (no vsync, a software
// renderer) or nothing was shown (an unchanged frame), the wait fills the rest of the period.
class FramePacer {
public:
    explicit FramePacer(double framesPerSecond = 60) : _period(1 / framesPerSecond) {}

    // now: monotonic seconds at the end of the frame; shown: whether it was shown, taking showSeconds.
    double WaitAfter(double now, bool shown, double showSeconds);
    double period() const { return _period; }

private:
    double _period;
    double _nextStart = -1;
    double _showSeconds = 0; // running average over the frames shown
};

} // namespace Quillane
