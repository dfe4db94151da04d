#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Quillane {

// Whole-file reads and crash-safe whole-file replacement. A process killed at any moment during Write
// leaves either the previous content or the new one at `path`, never a mix: the bytes go to a temporary
// file in the same folder, are flushed to disk, then renamed over the target, and the folder entry is
// flushed too.
class AtomicFile {
public:
    // Writes `bytes` to `path` with the given permission bits; returns false (and logs why) on failure,
    // in which case the previous file is untouched.
    static bool Write(const std::filesystem::path& path, std::string_view bytes, unsigned mode = 0600);

    // The whole content, or nullopt when the file is missing or unreadable (unreadable is logged).
    static std::optional<std::string> Read(const std::filesystem::path& path);

    // The temporary file Write uses for `path`; left behind only by a killed writer and reused next time.
    static std::filesystem::path TemporaryPath(const std::filesystem::path& path);

    // Flushes a folder's entries (after a rename or a new file) so they survive a power cut.
    static bool SyncFolder(const std::filesystem::path& folder);
};

} // namespace Quillane
