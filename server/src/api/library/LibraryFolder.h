#pragma once

#include "storage/LibraryStore.h"

#include <filesystem>
#include <string>

namespace Quillane::Server {

// The folder the library's files are served from. Files are named after their content
// (BLAKE2b-256 in hexadecimal, then the extension): adding the same bytes twice stores them once,
// and a stored file is never rewritten with other bytes. Imports take the folder's lock, one at
// a time, across processes.
class LibraryFolder {
public:
    explicit LibraryFolder(std::filesystem::path root); // created when missing

    // Copies a file in (through a temporary file, flushed, then renamed), unless it is there.
    StoredFile Put(const std::filesystem::path& source, const std::string& extension) const;
    StoredFile PutBytes(const std::string& bytes, const std::string& extension) const;
    void Remove(const std::string& storedName) const;
    const std::filesystem::path& Root() const { return _root; }

    // Held for the length of an import (flock of ".import.lock").
    class Lock {
    public:
        explicit Lock(const LibraryFolder& folder);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        int _descriptor;
    };

private:
    StoredFile Store(const std::string& bytes, const std::string& extension) const;

    std::filesystem::path _root;
};

} // namespace Quillane::Server
