#pragma once

#include "json/JsonMapper.h"

#include <boost/describe/members.hpp>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Quillane {

// Content assets read by resource path from the built content tree (the content root).
//
// A resource path is relative to the root, uses '/' and names the asset without its extension:
// "GameData/Hangman/Han_0006" is the file GameData/Hangman/Han_0006.json when records are loaded. The
// loader registered for the requested type lists the extensions to try, in order; the first file that
// exists is read. Absolute paths, '\', empty or "." or ".." parts are refused (logged, nullptr), so no path
// from content or from outside can leave the root. One trailing '/' is allowed (folder constants end so).
//
// Loaded assets are cached per type and path: loading the same path again returns the same shared object
// until UnloadUnusedAssets drops the entries that nobody else holds. Modules register the loaders of their
// own types (textures, clips), so this module depends on none of them; a described record type (a content
// record) needs no registration: it reads from ".json" through the JSON mapper unless a loader is
// registered for it. Thread-safe; a loader may load other resources.
class Resources {
public:
    template <class T> using Loader = std::function<std::shared_ptr<T>(const std::filesystem::path& file)>;

    // The content root; changing it empties the cache. Defaults to the build's content folder.
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path root();

    // Makes `loader` read assets of type T from files ending in one of `extensions` (".json", ".png", ...).
    // Registering again for T replaces the previous loader.
    template <class T> static void RegisterLoader(std::vector<std::string> extensions, Loader<T> loader) {
        Register(typeid(T), std::move(extensions),
                 [loader = std::move(loader)](const std::filesystem::path& file) {
                     return std::shared_ptr<void>(loader(file));
                 });
    }

    // The asset at `path`, or nullptr (logged) when the path is refused, no file exists, no loader is
    // registered for T or the loader fails.
    template <class T> static std::shared_ptr<T> Load(std::string_view path) {
        AddRecordLoader<T>();
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
    }

    // Every asset of type T directly inside `folder` (not its sub-folders), in file-name order.
    template <class T> static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        AddRecordLoader<T>();
        std::vector<std::shared_ptr<T>> assets;
        for (const std::string& path : ListAssets(typeid(T), folder))
            if (std::shared_ptr<T> asset = Load<T>(path)) assets.push_back(std::move(asset));
        return assets;
    }

    // Drops cached assets that only the cache still holds (the low-memory reaction); returns how many.
    static size_t UnloadUnusedAssets();

    // Whether `path` is an acceptable resource path (see above).
    static bool IsValidPath(std::string_view path);

private:
    using ErasedLoad = std::function<std::shared_ptr<void>(const std::filesystem::path&)>;

    static void Register(std::type_index type, std::vector<std::string> extensions, ErasedLoad load,
                         bool replace = true);
    // The whole text of a file; throws when it cannot be read.
    static std::string ReadText(const std::filesystem::path& file);

    template <class T> static void AddRecordLoader() {
        if constexpr (boost::describe::has_describe_members<T>::value)
            Register(
                typeid(T), {".json"},
                [](const std::filesystem::path& file) {
                    return std::shared_ptr<void>(std::make_shared<T>(Parse<T>(ReadText(file))));
                },
                false);
    }
    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);
    static std::vector<std::string> ListAssets(std::type_index type, std::string_view folder);
};

} // namespace Quillane
