/*
 * Keeps settings in a JSON object in memory and mirrors it to one file. The constructor loads the
 * file; the getters then read memory alone and fall back to the default on a missing key or
 * another JSON kind. The typed setters all pass through Set, which skips unchanged values and
 * otherwise saves the whole object at once.
 */
#include "platform/io/SettingsStore.h"

#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/DataFolder.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <cmath>
#include <limits>
#include <memory>
#include <system_error>

namespace Quillane {

SettingsStore::SettingsStore(std::filesystem::path file) : _path(std::move(file)) {
    Load();
}

SettingsStore& SettingsStore::Main() {
    static std::unique_ptr<SettingsStore> s_main;
    const std::filesystem::path file = DataFolder::Path() / "settings.json";
    if (!s_main || s_main->path() != file) s_main = std::make_unique<SettingsStore>(file);
    return *s_main;
}

// Content that cannot be read leaves the store empty without a log entry, as on a first start.
void SettingsStore::Load() {
    const std::optional<std::string> content = AtomicFile::Read(_path);
    if (!content) return;
    boost::system::error_code error;
    boost::json::value parsed = boost::json::parse(*content, error);
    // Valid JSON is not enough: "[]" parses without error but has no keys, so it takes the same
    // path as broken text.
    if (!error && parsed.is_object()) {
        _values = std::move(parsed.as_object());
        return;
    }
    std::filesystem::path aside = _path;
    aside += ".corrupt";
    Log::Error("Settings file {} is unreadable ({}); kept aside as {}, starting empty", _path.string(),
               error ? error.message() : "not an object", aside.string());
    std::error_code renameError;
    // Moved away because the next Save would overwrite the damaged content. An earlier ".corrupt"
    // file is replaced.
    std::filesystem::rename(_path, aside, renameError);
    if (renameError) Log::Error("Cannot keep {} aside: {}", _path.string(), renameError.message());
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const boost::json::value* value = _values.if_contains(key);
    // Only numbers parsed as signed integers count; a stored 3.0 is a double and gives the
    // default.
    if (value == nullptr || !value->is_int64()) return defaultValue;
    const std::int64_t stored = value->get_int64();
    // With a 32-bit int, a stored 3000000000 gives the default instead of a wrapped number.
    if (stored < std::numeric_limits<int>::min() || stored > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(stored);
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    const boost::json::value* value = _values.if_contains(key);
    // A value written by SetInt is not converted here. Whole floats do survive a restart:
    // Boost.JSON writes 2.0 with an exponent, so it parses as a double again.
    if (value == nullptr || !value->is_double()) return defaultValue;
    return static_cast<float>(value->get_double());
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const boost::json::value* value = _values.if_contains(key);
    if (value == nullptr || !value->is_string()) return std::string(defaultValue);
    return std::string(value->get_string());
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Set(key, static_cast<std::int64_t>(value));
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Error("Settings key \"{}\": refused non-finite value", key);
        return;
    }
    // Widening to double is exact, so GetFloat returns the very float that was set.
    Set(key, static_cast<double>(value));
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, boost::json::string(value));
}

void SettingsStore::Set(std::string_view key, boost::json::value value) {
    const boost::json::value* current = _values.if_contains(key);
    // Kinds are compared too: an integer 1 over a stored 1.0 is a change and is written.
    if (current != nullptr && *current == value) return;
    _values[key] = std::move(value);
    Save();
}

bool SettingsStore::HasKey(std::string_view key) const {
    return _values.contains(key);
}

void SettingsStore::DeleteKey(std::string_view key) {
    if (_values.erase(key) > 0) Save();
}

void SettingsStore::DeleteAll() {
    if (_values.empty()) return;
    _values.clear();
    Save();
}

bool SettingsStore::Save() {
    std::error_code error;
    // The error is not examined: the result of the write below decides what Save returns, and this
    // overload does not throw on a file system error.
    std::filesystem::create_directories(_path.parent_path(), error);
    return AtomicFile::Write(_path, boost::json::serialize(_values));
}

} // namespace Quillane
