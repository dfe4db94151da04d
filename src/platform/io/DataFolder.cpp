/*
 * Resolves the user's data folder once and shares it across threads. The mutex guards s_folder,
 * where an empty path means not chosen yet: Path then asks SDL and keeps the answer, while
 * Override sets or clears it.
 */
#include "platform/io/DataFolder.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <mutex>
#include <system_error>

namespace Quillane {

namespace {

std::mutex s_mutex;
std::filesystem::path s_folder;

std::filesystem::path PlatformFolder() {
    char* pref = SDL_GetPrefPath("Quillane", "Quillane");
    if (pref == nullptr) {
        Log::Error("No user data folder ({}); using the working folder", SDL_GetError());
        return std::filesystem::current_path();
    }
    // Copied into a path first, since the string belongs to the caller and must be released with
    // SDL_free.
    std::filesystem::path folder(pref);
    SDL_free(pref);
    return folder;
}

} // namespace

std::filesystem::path DataFolder::Path() {
    std::lock_guard lock(s_mutex);
    if (s_folder.empty()) s_folder = PlatformFolder();
    return s_folder;
}

void DataFolder::Override(const std::filesystem::path& folder) {
    std::lock_guard lock(s_mutex);
    s_folder = folder;
    // With s_folder now empty, the next Path call looks up the platform's folder again.
    if (folder.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Error("Cannot create data folder {}: {}", folder.string(), error.message());
}

} // namespace Quillane
