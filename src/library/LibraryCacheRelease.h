#pragma once

#include "app/ILibraryCache.h"

namespace Quillane {

// The low-memory reaction's side of the library: while a library manager exists, no cover is kept in
// memory on this device any more ("DisableLibraryRuntimeCache" = 1) and the memory cache is dropped;
// outside the library home the queue is dropped and the manager with it.
class LibraryCacheRelease : public ILibraryCache {
public:
    void Release(bool libraryHomeActive) override;
};

} // namespace Quillane
