#pragma once

#include <boost/json/object.hpp>
#include <filesystem>
#include <string>
#include <string_view>

namespace Quillane {

// The device's persistent key-value settings: typed values (int, float, text) with defaults, kept in one
// JSON object file. Every change is written to disk at once (atomically, see AtomicFile), so a crash or a
// killed process never loses a value that was set; setting a key to the value it already holds writes
// nothing. A write costs one small file and two flushes, fine for a few changes a second.
// Reading a key with the wrong type gives the default, as for a missing key.
// Used from the main thread only.
class SettingsStore {
public:
    // Opens (or starts) the store in `file`. A file that cannot be parsed is logged, renamed with the
    // suffix ".corrupt" and the store starts empty.
    explicit SettingsStore(std::filesystem::path file);

    // The process's store: "settings.json" in the data folder. Reopened when the folder changes, so do
    // not keep the reference across DataFolder::Override.
    static SettingsStore& Main();

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    // Non-finite values have no JSON form: refused with a logged error.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the current values; false (logged) when the disk refused them (they stay in memory and the
    // next change tries again).
    bool Save();

    const std::filesystem::path& path() const { return _path; }

private:
    void Load();
    void Set(std::string_view key, boost::json::value value);

    std::filesystem::path _path;
    boost::json::object _values;
};

} // namespace Quillane
