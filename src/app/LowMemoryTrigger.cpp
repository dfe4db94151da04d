/*
 * Listens for the platform's low-memory event from Start to OnDestroy and answers each one by
 * releasing memory.
 */
#include "app/LowMemoryTrigger.h"

#include "app/ILibraryCache.h"
#include "app/SceneLabel.h"
#include "platform/core/Application.h"
#include "platform/core/Installed.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/io/Resources.h"

namespace Quillane {

void LowMemoryTrigger::Start() {
    _subscription = Application::lowMemory().Subscribe([] { ReleaseMemory(); });
}

void LowMemoryTrigger::OnDestroy() {
    // Zero is the field's initial value and means Start never subscribed.
    if (_subscription) Application::lowMemory().Unsubscribe(_subscription);
}

void LowMemoryTrigger::ReleaseMemory() {
    Log::Warning("LOW MEMORY");
    // Library caches go first, so that resources only they held count as unused below. The flag is
    // true just while LibraryHome is the active scene.
    if (ILibraryCache* library = Installed<ILibraryCache>::Get())
        library->Release(SceneManager::GetActiveScene().name() == SceneLabel::LibraryHome);
    Resources::UnloadUnusedAssets();
}

} // namespace Quillane
