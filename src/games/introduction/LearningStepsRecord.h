#pragma once

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace Quillane {

// The learning steps as content writes them (GameData/LearningStepsCollection): each activity names its
// level by type and id, with what its cartridge shows.
struct LearningStepActivityRecord {
    std::string name; // the activity asset's name, which keys its finished flag
    std::int32_t levelType = 0;
    std::int32_t levelIndex = 1;
    std::vector<std::string> levelElements;
};
BOOST_DESCRIBE_STRUCT(LearningStepActivityRecord, (), (name, levelType, levelIndex, levelElements))

struct LearningStepRecord {
    std::string titleLocalizationKey;
    std::string ageRangeLocalizationKey;
    std::vector<LearningStepActivityRecord> miniGameActivities;
};
BOOST_DESCRIBE_STRUCT(LearningStepRecord, (),
                      (titleLocalizationKey, ageRangeLocalizationKey, miniGameActivities))

struct LearningStepsRecord {
    static constexpr const char* PATH = "GameData/LearningStepsCollection";
    std::vector<LearningStepRecord> learningSteps;
};
BOOST_DESCRIBE_STRUCT(LearningStepsRecord, (), (learningSteps))

} // namespace Quillane
