/*
 * Schedules a single direct load of "Home"; the delay is read at Start.
 */
#include "app/BackToLevelSelection.h"

#include "app/SceneLabel.h"
#include "platform/core/SceneManager.h"

namespace Quillane {

void BackToLevelSelection::Start() {
    Invoke(sceondsToLoad, [] { SceneManager::LoadScene(SceneLabel::Home); });
}

} // namespace Quillane
