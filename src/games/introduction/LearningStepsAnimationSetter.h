#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace Quillane {

class Crow;
class Steps;

// The methodology menu's loop: the crow flies in, stays on its step for the grounded time, hops to the
// next; once it has landed the next step is selected (the first after the last), and so on while the
// menu shows.
class LearningStepsAnimationSetter : public Component {
public:
    float delayBetweenStepsSelection = 1; // seconds from one step's selection to the next move's end

    Ref<Crow> crow;
    Ref<Steps> steps;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Task FlyInThenMove();
    Task NextStep();
    float GroundedDuration() const;
    void Trigger();

    Subscription _moveEnded = 0;
    bool _started = false;
};

} // namespace Quillane
