#pragma once

#include "games/introduction/LearningStepData.h"

#include <optional>
#include <vector>

namespace Quillane {

struct LearningStepActivityRecord;

// The ordered learning steps; a step's place is its number (shown as number + 1).
struct LearningStepsCollection {
    std::vector<LearningStepData> learningSteps;

    // The shipped steps, each activity bound to its type's descriptor and its level's record; an
    // activity whose type or level is unknown is left out (logged).
    static LearningStepsCollection Load();
    static std::optional<MiniGameActivity> MakeActivity(const LearningStepActivityRecord& record);
    // Every activity of every step marked not finished.
    void ResetProgression();
};

} // namespace Quillane
