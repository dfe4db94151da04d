/*
 * Runs the crow's loop as a chain of tasks and events: the fly-in ends in Trigger, the crow's hop
 * raises MoveEnded, and that starts NextStep, which selects the step and triggers again. Disabling
 * unsubscribes and stops the tasks, which breaks the chain; enabling starts it anew.
 */
#include "games/introduction/LearningStepsAnimationSetter.h"

#include "games/introduction/Crow.h"
#include "games/introduction/Steps.h"
#include "platform/core/Task.h"

#include <algorithm>

namespace Quillane {

void LearningStepsAnimationSetter::Start() {
    _started = true;
    StartTask(FlyInThenMove());
}

void LearningStepsAnimationSetter::OnEnable() {
    if (Crow* c = crow.get()) _moveEnded = c->MoveEnded.Subscribe([this] { StartTask(NextStep()); });
    // Shown again: the loop starts over from the step it stands on.
    if (_started) StartTask(FlyInThenMove());
}

void LearningStepsAnimationSetter::OnDisable() {
    if (Crow* c = crow.get()) c->MoveEnded.Unsubscribe(_moveEnded);
    StopAllTasks();
}

float LearningStepsAnimationSetter::GroundedDuration() const {
    const Crow* c = crow.get();
    // The wait and the hop together fill the delay: 1 - 0.45 leaves 0.55 seconds on the ground. A
    // hop longer than the delay gives no wait.
    return std::max(0.0f, delayBetweenStepsSelection - (c ? c->moveDuration : 0.0f));
}

void LearningStepsAnimationSetter::Trigger() {
    Crow* c = crow.get();
    Steps* path = steps.get();
    if (!c || !path) return;
    c->SetTrigger(path->IsLast() ? Crow::MOVE_TO_FIRST_STEP : Crow::MOVE_TO_NEXT_STEP);
}

Task LearningStepsAnimationSetter::FlyInThenMove() {
    // Back on its step first: a menu hidden mid-hop leaves the crow in the air.
    if (Steps* path = steps.get()) path->Select(path->current());
    if (Crow* c = crow.get()) co_await c->FlyIn();
    co_await WaitSeconds{GroundedDuration()};
    Trigger();
}

Task LearningStepsAnimationSetter::NextStep() {
    // Moves the selection out of the MoveEnded callback that started this task.
    co_await WaitFrames{1};
    if (Steps* path = steps.get()) path->SelectNext();
    co_await WaitSeconds{GroundedDuration()};
    Trigger();
}

} // namespace Quillane
