#pragma once

#include <filesystem>

namespace Quillane {

// The user's data folder: settings, the protected store, the device identifier and caches live here.
// By default the platform's per-user application folder (SDL's pref path, $XDG_DATA_HOME/Quillane/Quillane
// on Linux); a command-line option or a test points it elsewhere with Override.
class DataFolder {
public:
    // The folder, created on first use.
    static std::filesystem::path Path();

    // Uses `folder` from now on (created if missing); an empty path returns to the platform's folder.
    static void Override(const std::filesystem::path& folder);
};

} // namespace Quillane
