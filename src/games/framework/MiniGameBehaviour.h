#pragma once

#include "wire/ELevelType.h"

#include <cstdint>
#include <string>

namespace Quillane {

// How every activity finds its level and ends.
class MiniGameBehaviour {
public:
    // The level to play: the cartridge's when one was chosen, else the level session's.
    static std::int32_t CurrentLevelId();
    // Forgets a cartridge's level (reporting its end), then LoadNextScene.
    static void EndSession(bool cancelled, std::int32_t durationScore);
    // A guest goes back to the hub through the loading screen; otherwise the level session ends.
    static void LoadNextScene(bool cancelled, std::int32_t durationScore);
    // The level's content cannot be played: the level ends as cancelled and the child is taken back
    // (LevelSession::LeaveUnplayableLevel); a cartridge's level is forgotten, not marked finished.
    static void LeaveUnplayableLevel(const std::string& reason);
};

} // namespace Quillane
