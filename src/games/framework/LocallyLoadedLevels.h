#pragma once

#include "games/framework/MiniGameActivity.h"
#include "progression/IGameData.h"

#include <memory>
#include <string>

namespace Quillane {

// The level chosen from a cartridge rather than through the level session.
class LocallyLoadedLevels {
public:
    static inline std::shared_ptr<const IGameData> level;
    static inline std::shared_ptr<MiniGame> miniGame;
    static inline std::shared_ptr<Activity> activity;

    // Keeps the activity, its descriptor and its record, and reports "activity.start".
    static void SetData(const MiniGameActivity& chosen);
    static void SetLevel(std::shared_ptr<const IGameData> record) { level = std::move(record); }
    static bool HasLevel() { return level != nullptr; }
    static std::int32_t GetLevelId();
    // At an activity's end: reports "activity.end" and marks the activity finished when one was
    // chosen, then forgets everything.
    static void SaveProgression();
    static void ResetData();
    // "Han_0006 (HangmanLevel)".
    static std::string LevelText(const IGameData& record);
};

} // namespace Quillane
