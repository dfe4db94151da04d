/*
 * Finds content files under a root folder, turns them into typed shared objects and remembers
 * them. The templates in the header erase the asset type to a type_index and a shared_ptr<void>,
 * and the functions here work on that pair. A load checks the path, looks in the cache, copies the
 * loader and root under the lock, then tries the extensions without it. One process-wide state,
 * guarded by one mutex, holds the root, loaders and cache.
 */
#include "platform/io/Resources.h"

#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <system_error>

namespace Quillane {

namespace {

// What is known about one asset type. The extensions carry their dot, because they are appended to
// the path as they stand.
struct TypeLoader {
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<void>(const std::filesystem::path&)> load;
};

// The mutex guards every other field. It is not recursive, so no loader or asset destructor may
// run while it is held.
struct State {
    std::mutex mutex;
    std::filesystem::path root = QUILLANE_DEFAULT_CONTENT_DIR;
    std::map<std::type_index, TypeLoader> loaders;
    // Keyed by type as well as path, since Load<T> casts the void pointer back without a check:
    // the same path loaded as two types must give two entries.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
};

// Built on the first call, so registering a loader during static initialisation in another source
// file finds a ready state.
State& GetState() {
    static State s_state;
    return s_state;
}

// The path without its one allowed trailing '/'.
std::string_view Trimmed(std::string_view path) {
    if (!path.empty() && path.back() == '/') path.remove_suffix(1);
    return path;
}

} // namespace

void Resources::SetRoot(std::filesystem::path root) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.root = std::move(root);
    // Keys are relative to the root, so an old entry would otherwise answer for a file of the new
    // root. Assets still held by callers live on.
    state.cache.clear();
}

std::filesystem::path Resources::root() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.root;
}

void Resources::Register(std::type_index type, std::vector<std::string> extensions, ErasedLoad load,
                         bool replace) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    // Load and LoadAll offer the JSON record loader with replace = false on each call; this test
    // keeps that from displacing a loader registered explicitly.
    if (replace || !state.loaders.contains(type))
        state.loaders[type] = TypeLoader{std::move(extensions), std::move(load)};
}

std::string Resources::ReadText(const std::filesystem::path& file) {
    std::optional<std::string> text = AtomicFile::Read(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    // The dereferenced optional is an lvalue, so without the move the whole text would be copied.
    return std::move(*text);
}

bool Resources::IsValidPath(std::string_view path) {
    path = Trimmed(path);
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The bound is inclusive so that an empty last part is seen: "a//" is trimmed to "a/", start
    // reaches 2, equal to the size, and the empty part is refused. For "a/b" start ends at 4 and
    // the loop stops.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view rawPath) {
    if (!IsValidPath(rawPath)) {
        Log::Error("Resource path refused: \"{}\"", rawPath);
        return nullptr;
    }
    const std::string path(Trimmed(rawPath));
    State& state = GetState();
    std::filesystem::path root;
    TypeLoader loader;
    {
        std::lock_guard lock(state.mutex);
        if (auto cached = state.cache.find({type, path}); cached != state.cache.end()) return cached->second;
        auto found = state.loaders.find(type);
        if (found == state.loaders.end()) {
            Log::Error("No resource loader for the type of \"{}\"", path);
            return nullptr;
        }
        // Copied, so another thread may replace the loader while this one is running.
        loader = found->second;
        root = state.root;
    }

    // The loader runs unlocked so that it may load other resources.
    for (const std::string& extension : loader.extensions) {
        std::filesystem::path file = root / path;
        // Appends to the name instead of replacing an extension: "Map.v2" becomes "Map.v2.json".
        file += extension;
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) continue;
        std::shared_ptr<void> asset;
        try {
            asset = loader.load(file);
        } catch (const std::exception& exception) {
            Log::Error("Resource \"{}\" could not be read: {}", path, exception.what());
            // A file that exists but fails ends the search; later extensions are not tried.
            // Nothing is cached, so the next load reads the file again.
            return nullptr;
        }
        if (!asset) {
            Log::Error("Resource \"{}\" could not be read", path);
            return nullptr;
        }
        std::lock_guard lock(state.mutex);
        // Another thread may have loaded it meanwhile: everyone gets the first one.
        return state.cache.try_emplace({type, path}, std::move(asset)).first->second;
    }
    Log::Warning("Resource not found: \"{}\"", path);
    return nullptr;
}

std::vector<std::string> Resources::ListAssets(std::type_index type, std::string_view rawFolder) {
    if (!IsValidPath(rawFolder)) {
        Log::Error("Resource folder refused: \"{}\"", rawFolder);
        return {};
    }
    const std::string folder(Trimmed(rawFolder));
    State& state = GetState();
    std::filesystem::path root;
    std::vector<std::string> extensions;
    {
        std::lock_guard lock(state.mutex);
        auto found = state.loaders.find(type);
        if (found == state.loaders.end()) {
            Log::Error("No resource loader for the assets of \"{}\"", folder);
            return {};
        }
        extensions = found->second.extensions;
        root = state.root;
    }
    // The set gives the sorted order and merges files that differ only by extension: "a.png" and
    // "a.jpg" yield one "a".
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(root / folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        const std::string extension = entry.path().extension().string();
        if (std::find(extensions.begin(), extensions.end(), extension) != extensions.end())
            names.insert(folder + "/" + entry.path().stem().string());
    }
    if (error) Log::Warning("Resource folder \"{}\" could not be listed: {}", folder, error.message());
    return {names.begin(), names.end()};
}

size_t Resources::UnloadUnusedAssets() {
    State& state = GetState();
    // If A holds B and nobody else holds either, the first pass drops A while B still counts 2,
    // the second drops B, the third finds nothing and 2 is returned.
    size_t total = 0;
    // Repeated because dropping an asset can leave the assets it held unused in turn.
    for (;;) {
        std::vector<std::shared_ptr<void>> dropped;
        {
            std::lock_guard lock(state.mutex);
            for (auto entry = state.cache.begin(); entry != state.cache.end();) {
                // A count of 1 is the cache's own reference. LoadErased hands out cached copies
                // under this same lock, so none can be taken from the cache between the test and
                // the erase.
                if (entry->second.use_count() == 1) {
                    dropped.push_back(std::move(entry->second));
                    entry = state.cache.erase(entry);
                } else {
                    ++entry;
                }
            }
        }
        if (dropped.empty()) return total;
        total += dropped.size();
        // Destroyed outside the lock: a destructor may touch other resources.
        dropped.clear();
    }
}

} // namespace Quillane
