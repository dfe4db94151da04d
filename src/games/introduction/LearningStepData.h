#pragma once

#include "games/framework/MiniGameActivitiesCollection.h"

#include <string>

namespace Quillane {

// One step of the method: its title and age range (localization keys) and the activities of its
// cartridges.
struct LearningStepData {
    MiniGameActivitiesCollection miniGameActivitiesCollection;
    std::string titleLocalizationKey;
    std::string ageRangeLocalizationKey;

    // The share of its activities finished, 0 without any.
    float FinishedShare() const;
};

} // namespace Quillane
