/*
 * Finds the level to play and leaves an activity when it ends, choosing between a cartridge's
 * level, the level session and the guest's return to the hub.
 */
#include "games/framework/MiniGameBehaviour.h"

#include "app/SceneLoader.h"
#include "games/framework/LocallyLoadedLevels.h"
#include "progression/LevelSession.h"
#include "progression/ProgressionAccount.h"

namespace Quillane {

std::int32_t MiniGameBehaviour::CurrentLevelId() {
    if (LocallyLoadedLevels::HasLevel()) return LocallyLoadedLevels::GetLevelId();
    LevelSession* session = LevelSession::Instance();
    // With neither a cartridge's level nor a session, level 1 is played.
    return session ? session->LevelId() : 1;
}

void MiniGameBehaviour::EndSession(bool cancelled, std::int32_t durationScore) {
    // Clears the cartridge's level before the scene changes; otherwise CurrentLevelId would keep
    // returning it in the next activity.
    LocallyLoadedLevels::SaveProgression();
    LoadNextScene(cancelled, durationScore);
}

void MiniGameBehaviour::LoadNextScene(bool cancelled, std::int32_t durationScore) {
    // For a guest the outcome and the score are not used.
    if (ProgressionAccount::Get().IsGuest()) {
        SceneLoader::LoadScene("Skate", true);
        return;
    }
    if (LevelSession* session = LevelSession::Instance()) session->EndSession(cancelled, durationScore);
}

void MiniGameBehaviour::LeaveUnplayableLevel(const std::string& reason) {
    // ResetData rather than SaveProgression, so no "activity.end" is reported.
    LocallyLoadedLevels::ResetData();
    if (LevelSession* session = LevelSession::Instance())
        session->LeaveUnplayableLevel(reason);
    else
        SceneLoader::LoadScene("Skate", true);
}

} // namespace Quillane
