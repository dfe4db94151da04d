#pragma once

#include "api/library/LibraryCatalogue.h"
#include "core/ServerConfig.h"
#include "storage/LibraryStore.h"

#include <memory>
#include <mutex>

namespace Quillane::Server {

// The catalogue the requests read, shared by every thread. An import (another process, maybe on
// another instance) changes the store's version; `Current` asks for it (one small query) and
// reads the whole catalogue again when it moved, one thread at a time, while the others keep
// the snapshot they hold.
class LibraryCatalogueCache {
public:
    // File URLs start with the configuration's base URL, taken at each reading (the port is
    // known only once the server is bound).
    LibraryCatalogueCache(LibraryStore& store, const ServerConfig& config) : _store(store), _config(config) {}

    std::shared_ptr<const LibraryCatalogue> Current();
    // The last catalogue read, without asking the store (the first call reads one).
    std::shared_ptr<const LibraryCatalogue> Latest();

private:
    std::shared_ptr<const LibraryCatalogue> Held();

    LibraryStore& _store;
    const ServerConfig& _config;
    std::mutex _reloading; // one reload at a time
    std::mutex _holding;   // guards _catalogue
    std::shared_ptr<const LibraryCatalogue> _catalogue;
};

} // namespace Quillane::Server
