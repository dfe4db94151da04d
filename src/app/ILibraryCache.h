#pragma once

namespace Quillane {

// The library's caches, as the low-memory reaction sees them (Installed<ILibraryCache>, by the library
// manager while it exists). None installed: no library to release.
class ILibraryCache {
public:
    virtual ~ILibraryCache() = default;
    // Drops the cover caches, and the manager itself unless the library home is the active scene.
    virtual void Release(bool libraryHomeActive) = 0;
};

} // namespace Quillane
