/*
 * Keeps named secrets in memory and mirrors them in one encrypted file. The constructor loads or
 * creates the key and then opens the box into the entries, which is all that Get reads. Set and
 * Delete change the entries first and then have SaveBox encrypt the whole table again, so a false
 * result means that the change is in memory but not stored. The box file holds the nonce followed
 * by the authenticated ciphertext, a layout that LoadBox and SaveBox must share.
 */
#include "platform/io/ProtectedStore.h"

#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/DataFolder.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sodium.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Quillane {

namespace {

constexpr const char* KEY_FILE = "protected.key";
constexpr const char* BOX_FILE = "protected.box";

// Wipes a plaintext buffer when leaving scope.
struct WipeOnExit {
    // Declare the guard after the string it refers to: locals are destroyed in reverse order, so
    // the wipe runs while the buffer still exists.
    std::string& text;
    ~WipeOnExit() { sodium_memzero(text.data(), text.size()); }
};

} // namespace

ProtectedStore::ProtectedStore(std::filesystem::path folder) : _folder(std::move(folder)) {
    if (sodium_init() < 0) {
        Log::Error("libsodium could not start: protected store unavailable");
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    _hasKey = LoadOrCreateKey();
    // The box can be opened only with the key, so it is loaded second and skipped without one.
    if (_hasKey) LoadBox();
}

ProtectedStore::~ProtectedStore() {
    sodium_memzero(_key.data(), _key.size());
    for (auto& [name, secret] : _entries)
        sodium_memzero(secret.data(), secret.size());
}

ProtectedStore& ProtectedStore::Main() {
    static std::unique_ptr<ProtectedStore> s_main;
    const std::filesystem::path folder = DataFolder::Path();
    // A changed data folder replaces the store and destroys the old one, so callers should call
    // Main again and not hold on to the reference.
    if (!s_main || s_main->folder() != folder) s_main = std::make_unique<ProtectedStore>(folder);
    return *s_main;
}

bool ProtectedStore::LoadOrCreateKey() {
    const std::filesystem::path keyPath = _folder / KEY_FILE;
    if (const std::optional<std::string> stored = AtomicFile::Read(keyPath)) {
        if (stored->size() == KEY_SIZE) {
            std::memcpy(_key.data(), stored->data(), KEY_SIZE);
            // Tighten a key file whose bits were loosened by hand.
            struct stat info {};
            // 077 selects the group and other bits: for mode 0644 the result is 044, so the file
            // is set back to 0600.
            if (::stat(keyPath.c_str(), &info) == 0 && (info.st_mode & 077) != 0)
                ::chmod(keyPath.c_str(), 0600);
            return true;
        }
        std::filesystem::path aside = keyPath;
        aside += ".corrupt";
        Log::Error("Protected store key {} has a wrong size; kept aside, secrets are lost", keyPath.string());
        std::error_code error;
        // Moves the unusable file away, since link() below needs the name to be free.
        std::filesystem::rename(keyPath, aside, error);
    }

    // The key is written whole into a private temporary file, then linked into place: link() never
    // replaces an existing file, so two starts racing keep one key and a killed start leaves no half key.
    randombytes_buf(_key.data(), _key.size());
    const std::filesystem::path temp = AtomicFile::TemporaryPath(keyPath);
    ::unlink(temp.c_str());
    // The mode is given at creation, so the key is at no moment readable by others. O_EXCL refuses
    // a file that already exists, which is why a leftover is unlinked first.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("Cannot create protected store key {}: {}", temp.string(), std::strerror(errno));
        return false;
    }
    // A short write counts as a failure. The sync comes before the link, so the final name appears
    // only once the bytes are on disk.
    const bool written =
        ::write(fd, _key.data(), _key.size()) == static_cast<ssize_t>(_key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    const bool linked = written && ::link(temp.c_str(), keyPath.c_str()) == 0;
    // Saved before unlink, which may overwrite errno.
    const int linkError = errno;
    ::unlink(temp.c_str());
    // The new name is an entry of the folder, so the folder must be synced as well before the key
    // counts as stored.
    if (linked) return AtomicFile::SyncFolder(_folder);
    // Another start linked its key first; reading that one replaces the key generated here.
    if (written && linkError == EEXIST) return LoadOrCreateKey();
    Log::Error("Cannot store protected store key {}: {}", keyPath.string(), std::strerror(linkError));
    return false;
}

// Each early return leaves the entries unfilled. A missing box is normal before the first save and
// is not logged.
void ProtectedStore::LoadBox() {
    const std::optional<std::string> sealed = AtomicFile::Read(_folder / BOX_FILE);
    if (!sealed) return;
    // Also keeps the subtractions below from wrapping. With a 24-byte nonce and a 16-byte tag, a
    // file of 100 bytes holds 76 of ciphertext and 60 of plain text.
    if (sealed->size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) {
        Log::Error("Protected store {} is truncated; its secrets are ignored", (_folder / BOX_FILE).string());
        return;
    }
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed->data());
    const auto* cipher = nonce + crypto_secretbox_NONCEBYTES;
    const size_t cipherSize = sealed->size() - crypto_secretbox_NONCEBYTES;
    std::string plain(cipherSize - crypto_secretbox_MACBYTES, '\0');
    WipeOnExit wipe{plain};
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), cipher, cipherSize, nonce,
                                   _key.data()) != 0) {
        Log::Error("Protected store {} failed authentication; its secrets are ignored",
                   (_folder / BOX_FILE).string());
        return;
    }
    boost::system::error_code error;
    const boost::json::value parsed = boost::json::parse(plain, error);
    if (error || !parsed.is_object()) {
        Log::Error("Protected store {} holds no entry table; its secrets are ignored",
                   (_folder / BOX_FILE).string());
        return;
    }
    for (const auto& [name, value] : parsed.as_object())
        if (value.is_string()) _entries.emplace(std::string(name), std::string(value.get_string()));
}

bool ProtectedStore::SaveBox() const {
    if (!_hasKey) {
        Log::Error("Protected store has no key: secret kept in memory only");
        return false;
    }
    boost::json::object table;
    for (const auto& [name, secret] : _entries)
        table[name] = secret;
    std::string plain = boost::json::serialize(table);
    WipeOnExit wipePlain{plain};
    table.clear();

    std::string sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    // Each save needs a fresh nonce: using one twice with the same key would break the encryption.
    // It is not secret and is stored in front of the ciphertext.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), nonce,
                          _key.data());
    return AtomicFile::Write(_folder / BOX_FILE, sealed);
}

std::optional<std::string> ProtectedStore::Get(std::string_view name) const {
    const auto found = _entries.find(name);
    // nullopt means that no such entry exists, which differs from a stored empty secret.
    if (found == _entries.end()) return std::nullopt;
    return found->second;
}

bool ProtectedStore::Set(std::string_view name, std::string_view secret) {
    const auto found = _entries.find(name);
    if (found != _entries.end()) {
        // An unchanged secret skips the encryption and the disk write.
        if (found->second == secret) return true;
        // Wiped before the assignment, which may free the old buffer or overwrite only part of it.
        sodium_memzero(found->second.data(), found->second.size());
        found->second = secret;
    } else {
        _entries.emplace(std::string(name), std::string(secret));
    }
    return SaveBox();
}

bool ProtectedStore::Delete(std::string_view name) {
    const auto found = _entries.find(name);
    // Deleting an unknown name counts as success and writes nothing.
    if (found == _entries.end()) return true;
    sodium_memzero(found->second.data(), found->second.size());
    _entries.erase(found);
    return SaveBox();
}

} // namespace Quillane
