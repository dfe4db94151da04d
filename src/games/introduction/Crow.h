#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"

#include <functional>
#include <string>

namespace Quillane {

// The crow of the methodology menu, as an animator with two triggers: "Move To Next Step" hops to the
// next step, "Move To First Step" flies back to the first; MoveEnded is its animation event at the end
// of either. FlyIn brings it from above the screen onto the step it stands on.
class Crow : public Component {
public:
    static constexpr const char* MOVE_TO_NEXT_STEP = "Move To Next Step";
    static constexpr const char* MOVE_TO_FIRST_STEP = "Move To First Step";

    void SetTrigger(const std::string& trigger);
    Task FlyIn();

    float moveDuration = 0.45f;
    float flyInDuration = 0.8f;
    float hopHeight = 70;
    // Where the crow lands for a trigger, in world units.
    std::function<Vector3(bool first)> target;
    Event<> MoveEnded;
    const std::string& lastTrigger() const { return _lastTrigger; }
    bool moving() const { return _moving; }

private:
    Task Move(Vector3 to, float duration, float height, bool report);

    std::string _lastTrigger;
    bool _moving = false;
};

} // namespace Quillane
