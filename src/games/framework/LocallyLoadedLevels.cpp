/*
 * Keeps the level chosen from a cartridge in process-wide state and reports its start and end to
 * analytics. SetData fills that state, and SaveProgression or ResetData empties it.
 */
#include "games/framework/LocallyLoadedLevels.h"

#include "app/Analytics.h"
#include "progression/LevelData.h"

namespace Quillane {

namespace {

// Reads the shared state, so call it after the fields are set and before they are reset. A missing
// descriptor or level is sent as empty text.
void Report(std::string_view event) {
    AnalyticsParameters parameters;
    parameters["miniGame"] = LocallyLoadedLevels::miniGame ? LocallyLoadedLevels::miniGame->_assetName : "";
    parameters["level"] =
        LocallyLoadedLevels::level ? LocallyLoadedLevels::LevelText(*LocallyLoadedLevels::level) : "";
    Analytics::Instance().TrackEvent(event, parameters);
}

} // namespace

std::string LocallyLoadedLevels::LevelText(const IGameData& record) {
    return record.AssetName() + " (" + std::string(record.RecordTypeName()) + ")";
}

void LocallyLoadedLevels::SetData(const MiniGameActivity& chosen) {
    activity = chosen.GetActivity();
    miniGame = chosen.GetMiniGame();
    // Without an activity there is no level either, and HasLevel then returns false.
    level = activity ? activity->GetData() : nullptr;
    Report("activity.start");
}

std::int32_t LocallyLoadedLevels::GetLevelId() {
    return level ? LevelData::GetIdFromLevelName(level->AssetName()) : 0;
}

void LocallyLoadedLevels::SaveProgression() {
    // SetLevel alone sets no activity, so a level given that way is forgotten without a report or
    // a finished mark.
    if (activity) {
        Report("activity.end");
        activity->SetHasBeenFinished(true);
    }
    ResetData();
}

void LocallyLoadedLevels::ResetData() {
    level.reset();
    miniGame.reset();
    activity.reset();
}

} // namespace Quillane
