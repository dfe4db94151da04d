/*
 * Stores bytes under a name made from their own digest. Put reads its source whole into memory and
 * PutBytes takes the bytes as given; both end in Store, which either finds the file in place or
 * writes it under a partial name and renames it. The partial name depends on the content alone, so
 * two writers of the same bytes would share it; holding Lock around an import keeps them apart.
 */
#include "api/library/LibraryFolder.h"

#include "core/Sodium.h"

#include <sodium.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace Quillane::Server {

namespace {

std::string HexDigest(const std::string& bytes) {
    EnsureSodium();
    // 32 bytes, hence 64 hexadecimal digits, the length LibraryCatalogue demands of a stored name.
    unsigned char digest[crypto_generichash_BYTES];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(bytes.data()),
                       bytes.size(), nullptr, 0);
    // sodium_bin2hex also writes a closing zero, so the buffer takes 65 characters and the last is
    // dropped afterwards.
    std::string hex(sizeof digest * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), digest, sizeof digest);
    hex.pop_back();
    return hex;
}

void WriteAll(int descriptor, const std::string& bytes, const std::filesystem::path& path) {
    // write may take fewer bytes than it is given, so each round goes on from where the last one
    // stopped; a call interrupted by a signal is simply repeated.
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t done = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0)
            throw std::runtime_error("cannot write " + path.string() + ": " + std::strerror(errno));
        written += static_cast<std::size_t>(done);
    }
}

} // namespace

LibraryFolder::LibraryFolder(std::filesystem::path root) : _root(std::move(root)) {
    std::filesystem::create_directories(_root);
}

StoredFile LibraryFolder::Put(const std::filesystem::path& source, const std::string& extension) const {
    std::ifstream in(source, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + source.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return Store(bytes.str(), extension);
}

StoredFile LibraryFolder::PutBytes(const std::string& bytes, const std::string& extension) const {
    return Store(bytes, extension);
}

StoredFile LibraryFolder::Store(const std::string& bytes, const std::string& extension) const {
    StoredFile stored{"", bytes.size(), HexDigest(bytes)};
    stored.name = stored.digest + "." + extension;
    const std::filesystem::path target = _root / stored.name;
    std::error_code ignored;
    // For a missing file file_size returns the largest value of its type, which no real size
    // equals, so the writing goes on. The name already stands for the content, so the size is all
    // that is compared.
    if (std::filesystem::file_size(target, ignored) == bytes.size()) return stored;
    // In the same folder as the target, because a rename replaces a file in one step only within
    // one file system.
    const std::filesystem::path partial = _root / ("." + stored.name + ".partial");
    const int descriptor = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0)
        throw std::runtime_error("cannot create " + partial.string() + ": " + std::strerror(errno));
    try {
        WriteAll(descriptor, bytes, partial);
        // Without the flush before the rename, a power cut could leave the final name on a file
        // whose bytes never reached the disk.
        if (::fsync(descriptor) != 0) throw std::runtime_error("cannot flush " + partial.string());
    } catch (...) {
        ::close(descriptor);
        std::filesystem::remove(partial, ignored);
        throw;
    }
    ::close(descriptor);
    std::filesystem::rename(partial, target);
    return stored;
}

// A name that is not there, or cannot be removed, is passed over in silence.
void LibraryFolder::Remove(const std::string& storedName) const {
    std::error_code ignored;
    std::filesystem::remove(_root / storedName, ignored);
}

LibraryFolder::Lock::Lock(const LibraryFolder& folder)
    : _descriptor(::open((folder.Root() / ".import.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    // flock waits for the present holder, so a second import queues here instead of failing.
    if (_descriptor >= 0 && ::flock(_descriptor, LOCK_EX) == 0) return;
    if (_descriptor >= 0) ::close(_descriptor);
    throw std::runtime_error("cannot lock the library folder " + folder.Root().string());
}

// Closing the descriptor releases the lock; the lock file itself stays in the folder for the next
// import.
LibraryFolder::Lock::~Lock() {
    ::close(_descriptor);
}

} // namespace Quillane::Server
