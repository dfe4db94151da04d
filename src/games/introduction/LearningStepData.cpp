/*
 * Computes a step's progress as a fraction from 0 to 1. An entry without an activity object still
 * counts in the total, so one finished out of four entries gives 0.25.
 */
#include "games/introduction/LearningStepData.h"

namespace Quillane {

float LearningStepData::FinishedShare() const {
    const auto& activities = miniGameActivitiesCollection._miniGameActivities;
    if (activities.empty()) return 0;
    int finished = 0;
    for (const MiniGameActivity& activity : activities)
        if (activity.GetActivity() && activity.GetActivity()->GetHasBeenFinished()) ++finished;
    return static_cast<float>(finished) / static_cast<float>(activities.size());
}

} // namespace Quillane
