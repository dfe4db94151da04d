/*
 * Polls the manager each frame and, once the home's data is loaded, fades the loading screen out
 * and deactivates it.
 */
#include "library/LibraryHomeLoading.h"

#include "library/LibraryManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/gui/CanvasGroup.h"

#include <algorithm>

namespace Quillane {

void LibraryHomeLoading::Update() {
    const LibraryManager* manager = LibraryManager::Instance();
    if (!manager || !manager->IsLoaded() || !group) return;
    _faded = std::min(FADE_SECONDS, _faded + Time::unscaledDeltaTime());
    group->SetAlpha(1 - _faded / FADE_SECONDS);
    // Taps reach the page from the first frame of the fade.
    group->SetBlocksRaycasts(false);
    if (_faded >= FADE_SECONDS) gameObject().SetActive(false);
}

} // namespace Quillane
