#include "platform/core/FramePacer.h"

namespace Quillane {

double FramePacer::WaitAfter(double now, bool shown, double showSeconds) {
    if (shown) _showSeconds = _showSeconds * 0.75 + showSeconds * 0.25;
    if (shown && _showSeconds >= _period / 4) {
        _nextStart = now;
        return 0;
    }
    const double target = _nextStart + _period;
    // Behind (a long frame, the first one): start again from now rather than hurry to catch up.
    const double wait = _nextStart < 0 || target < now ? 0 : target - now;
    _nextStart = now + wait;
    return wait;
}

} // namespace Quillane
