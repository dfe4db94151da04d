/*
 * Switches the runtime cover cache off, then empties it, and outside the library home ends the
 * manager too.
 */
#include "library/LibraryCacheRelease.h"

#include "library/LibraryManager.h"
#include "platform/core/GameObject.h"
#include "platform/io/SettingsStore.h"

namespace Quillane {

void LibraryCacheRelease::Release(bool libraryHomeActive) {
    LibraryManager* manager = LibraryManager::Instance();
    if (!manager) return;
    SettingsStore::Main().SetInt(CoverLoader::DISABLE_RUNTIME_CACHE, 1);
    manager->covers().ClearRuntimeCache();
    if (libraryHomeActive) return;
    // Done first, since the queue is reached through the manager destroyed next.
    manager->covers().ClearCoversLoadingQueue();
    GameObject::Destroy(manager->gameObject());
}

} // namespace Quillane
