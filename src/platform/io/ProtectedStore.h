#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Quillane {

// Secrets kept encrypted at rest (the connection key). All entries live in one sealed file
// "protected.box" (a fresh random nonce and the libsodium secret box of a JSON object); the 32-byte key
// is in "protected.key" beside it, readable by the user only (0600). A box that was altered, or that no
// longer matches the key, reads as empty and is logged; the secrets themselves never reach the log.
// Used from the main thread only.
class ProtectedStore {
public:
    // Opens the store in `folder` (created if needed), making the key on first use.
    explicit ProtectedStore(std::filesystem::path folder);
    ~ProtectedStore();
    ProtectedStore(const ProtectedStore&) = delete;
    ProtectedStore& operator=(const ProtectedStore&) = delete;

    // The process's store, in the data folder. Reopened when the folder changes, so do not keep the
    // reference across DataFolder::Override.
    static ProtectedStore& Main();

    std::optional<std::string> Get(std::string_view name) const;
    // False (logged) when the sealed file could not be written; the value is kept in memory anyway.
    bool Set(std::string_view name, std::string_view secret);
    bool Delete(std::string_view name);

    const std::filesystem::path& folder() const { return _folder; }

private:
    static constexpr size_t KEY_SIZE = 32;

    bool LoadOrCreateKey();
    void LoadBox();
    bool SaveBox() const;

    std::filesystem::path _folder;
    std::array<unsigned char, KEY_SIZE> _key{};
    bool _hasKey = false;
    std::map<std::string, std::string, std::less<>> _entries;
};

} // namespace Quillane
