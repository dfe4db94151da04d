#pragma once

#include <string>

namespace Quillane {

// The two events of a mini-game started from a cartridge: "activity.start" and "activity.end", with
// "miniGame" (the mini-game asset's name) and "level" (the level record's text form: its asset name
// followed by its record type in parentheses, see LevelText).
class MiniGameAnalytics {
public:
    static void TrackStartEvent(const std::string& miniGame, const std::string& level);
    static void TrackEndEvent(const std::string& miniGame, const std::string& level);
    // "Han_0006 (HangmanData)".
    static std::string LevelText(const std::string& assetName, const std::string& recordType);
};

} // namespace Quillane
