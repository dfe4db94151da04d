/*
 * Moves the crow through tasks that set its world position frame by frame, along an eased line
 * with an optional hop. A triggered move ends by raising MoveEnded, from which a listener can
 * start the next; the fly-in does not raise it.
 */
#include "games/introduction/Crow.h"

#include "platform/core/Task.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "ui/Ease.h"

#include <algorithm>

namespace Quillane {

void Crow::SetTrigger(const std::string& trigger) {
    _lastTrigger = trigger;
    if (!target) return;
    const bool first = trigger == MOVE_TO_FIRST_STEP;
    StartTask(Move(target(first), first ? moveDuration * 2 : moveDuration, first ? hopHeight * 2 : hopHeight,
                   true));
}

Task Crow::FlyIn() {
    // The current position is taken as the landing, so the crow must already be on its step when
    // this starts.
    const Vector3 landing = transform().position();
    transform().SetPosition({landing.x - 300, landing.y + 500, landing.z});
    co_await Move(landing, flyInDuration, 0, false);
}

Task Crow::Move(Vector3 to, float duration, float height, bool report) {
    _moving = true;
    const Vector3 from = transform().position();
    for (float elapsed = 0; elapsed < duration; elapsed += Time::deltaTime()) {
        const float t = EaseInOutQuad(std::clamp(elapsed / duration, 0.0f, 1.0f));
        // With a height of 70, t = 0.5 gives 70 * 4 * 0.25 = 70, and both ends give 0.
        const float lift = height * 4 * t * (1 - t); // a hop: highest halfway
        transform().SetPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t + lift, from.z});
        co_await WaitFrames{1};
    }
    // The loop ends before placing the crow at t = 1, so the exact end is set here.
    transform().SetPosition(to);
    _moving = false;
    if (report) MoveEnded.Invoke();
}

} // namespace Quillane
