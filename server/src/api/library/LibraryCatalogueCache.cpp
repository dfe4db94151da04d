/*
 * Keeps one catalogue behind a shared pointer and swaps it when the store's version moves; a
 * replaced snapshot lives on until its last holder lets go.
 */
#include "api/library/LibraryCatalogueCache.h"

namespace Quillane::Server {

std::shared_ptr<const LibraryCatalogue> LibraryCatalogueCache::Held() {
    std::lock_guard lock(_holding);
    return _catalogue;
}

std::shared_ptr<const LibraryCatalogue> LibraryCatalogueCache::Current() {
    const std::int64_t version = _store.CatalogueVersion();
    if (auto held = Held(); held && held->Version() == version) return held;
    std::lock_guard reload(_reloading);
    // At least, not equal: the version was asked before the wait for the lock, so a thread that
    // asked at 7 may find 8 loaded by now and must not read again.
    if (auto held = Held(); held && held->Version() >= version) return held; // another thread read it
    auto fresh = std::make_shared<const LibraryCatalogue>(_store.Catalogue(), PublicBaseUrl(_config));
    std::lock_guard lock(_holding);
    _catalogue = fresh;
    return fresh;
}

std::shared_ptr<const LibraryCatalogue> LibraryCatalogueCache::Latest() {
    if (auto held = Held()) return held;
    return Current();
}

} // namespace Quillane::Server
