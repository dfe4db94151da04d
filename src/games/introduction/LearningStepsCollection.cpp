/*
 * Turns the stored description of the method's steps into playable activities. Load reads the
 * record and copies each step's keys, then MakeActivity picks the mini-game and activity classes
 * for a level type and Bind creates the pair around the level's data. Whatever cannot be resolved
 * is logged and left out, so callers get a shorter collection and no error.
 */
#include "games/introduction/LearningStepsCollection.h"

#include "games/framework/AlphabecticPrincipleActivity.h"
#include "games/framework/AlphabeticPrincipleMiniGame.h"
#include "games/framework/DecodingActivity.h"
#include "games/framework/DecodingMiniGame.h"
#include "games/framework/HangmanActivity.h"
#include "games/framework/HangmanMiniGame.h"
#include "games/framework/MemoryActivity.h"
#include "games/framework/MemoryMiniGame.h"
#include "games/framework/PaintActivity.h"
#include "games/framework/PaintMiniGame.h"
#include "games/framework/ReadAloneActivity.h"
#include "games/framework/ReadAloneMiniGame.h"
#include "games/framework/WritingLettersActivity.h"
#include "games/framework/WritingLettersMiniGame.h"
#include "games/introduction/LearningStepsRecord.h"
#include "platform/core/Log.h"
#include "platform/io/Resources.h"
#include "progression/LevelData.h"

#include <type_traits>

namespace Quillane {

namespace {

template <class TMiniGame, class TActivity>
std::optional<MiniGameActivity> Bind(const LearningStepActivityRecord& record) {
    // The level record type is read off the activity's own _data pointer, so a caller names just
    // the mini-game and the activity. Its const is stripped because GetLevelData is asked for the
    // plain type.
    auto activity = std::make_shared<TActivity>();
    using Record = std::remove_const_t<typename decltype(activity->_data)::element_type>;
    activity->_data =
        LevelData::GetLevelData<Record>(static_cast<ELevelType>(record.levelType), record.levelIndex);
    // A level type and index without data give no activity at all, so a bound activity has its
    // data set.
    if (!activity->_data) return std::nullopt;
    activity->_assetName = record.name;
    activity->levelElements = record.levelElements;
    return MiniGameActivity{std::make_shared<TMiniGame>(), activity};
}

} // namespace

std::optional<MiniGameActivity>
LearningStepsCollection::MakeActivity(const LearningStepActivityRecord& record) {
    // The record stores the level type as a plain value, so it may hold one that no case covers;
    // default turns that into the same empty result as a missing level. A new kind of activity
    // needs a case here before the steps can use it.
    switch (static_cast<ELevelType>(record.levelType)) {
    case ELevelType::AlphabeticPrinciple:
        return Bind<AlphabeticPrincipleMiniGame, AlphabecticPrincipleActivity>(record);
    case ELevelType::Decodage:
        return Bind<DecodingMiniGame, DecodingActivity>(record);
    case ELevelType::Hangman:
        return Bind<HangmanMiniGame, HangmanActivity>(record);
    case ELevelType::Memory:
        return Bind<MemoryMiniGame, MemoryActivity>(record);
    case ELevelType::Paint:
        return Bind<PaintMiniGame, PaintActivity>(record);
    case ELevelType::ReadAlone:
        return Bind<ReadAloneMiniGame, ReadAloneActivity>(record);
    case ELevelType::WritingLetters:
        return Bind<WritingLettersMiniGame, WritingLettersActivity>(record);
    default:
        return std::nullopt;
    }
}

LearningStepsCollection LearningStepsCollection::Load() {
    LearningStepsCollection collection;
    auto record = Resources::Load<LearningStepsRecord>(LearningStepsRecord::PATH);
    if (!record) {
        Log::Warning("Learning steps {} unavailable: no step is shown", LearningStepsRecord::PATH);
        // The empty collection is a valid result: the menus' loops over it then build no step.
        return collection;
    }
    for (const LearningStepRecord& step : record->learningSteps) {
        // The reference stays valid through this pass, because learningSteps grows again only at
        // the start of the next one.
        LearningStepData& data = collection.learningSteps.emplace_back();
        data.titleLocalizationKey = step.titleLocalizationKey;
        data.ageRangeLocalizationKey = step.ageRangeLocalizationKey;
        for (const LearningStepActivityRecord& activity : step.miniGameActivities) {
            // A failed entry is skipped and the rest of the step is kept, so positions in the list
            // can differ from those in the record. A step that loses all its entries remains, with
            // a finished share of 0.
            if (auto bound = MakeActivity(activity))
                data.miniGameActivitiesCollection._miniGameActivities.push_back(std::move(*bound));
            else
                Log::Warning("Learning step activity \"{}\": no level {}:{}", activity.name,
                             activity.levelType, activity.levelIndex);
        }
    }
    return collection;
}

void LearningStepsCollection::ResetProgression() {
    // Clears the finished mark on the activities held by this collection, which brings each step's
    // share back to 0. Entries without an activity object are passed over, as in FinishedShare.
    for (LearningStepData& step : learningSteps)
        for (MiniGameActivity& activity : step.miniGameActivitiesCollection._miniGameActivities)
            if (activity.GetActivity()) activity.GetActivity()->SetHasBeenFinished(false);
}

} // namespace Quillane
