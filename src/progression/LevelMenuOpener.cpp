/*
 * Leads to the level menu for the session's level type, and hides its own object if a sequence is
 * running when it starts.
 */
#include "progression/LevelMenuOpener.h"

#include "app/SceneLabel.h"
#include "app/SceneLoader.h"
#include "platform/core/GameObject.h"
#include "platform/core/PersistentService.h"
#include "progression/LevelMenu.h"
#include "progression/LevelSequencer.h"
#include "progression/LevelSession.h"

namespace Quillane {

void LevelMenuOpener::Start() {
    const LevelSequencer* sequencer = PersistentService<LevelSequencer>::Existing();
    if (sequencer && sequencer->HasStarted()) gameObject().SetActive(false);
}

void LevelMenuOpener::Open() {
    // Set before the load because the menu scene reads it while being built. Without a session the
    // previous type stays.
    if (const LevelSession* session = LevelSession::Instance())
        LevelMenu::LevelType = session->GetLevelType();
    SceneLoader::LoadScene(SceneLabel::LevelMenu, true);
}

} // namespace Quillane
