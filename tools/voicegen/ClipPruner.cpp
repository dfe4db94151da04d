/*
 * Walks the stamp folder, turns each stamp's relative path back into a clip name and removes the
 * files of the names not listed. A sound without a stamp is left alone, and a missing stamp folder
 * means nothing to do.
 */
#include "voicegen/ClipPruner.h"

#include <vector>

namespace Quillane::Tools {

int ClipPruner::Prune(const std::filesystem::path& contentRoot, const std::filesystem::path& stampRoot,
                      const std::set<std::string>& listedClips) {
    if (!std::filesystem::is_directory(stampRoot)) return 0;
    const std::string suffix = ".stamp";
    // Gathered first and removed afterwards, so the folder does not change under the iterator.
    std::vector<std::string> stale;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(stampRoot)) {
        const std::string relative = std::filesystem::relative(entry.path(), stampRoot).generic_string();
        if (entry.is_regular_file() && relative.ends_with(suffix)) {
            const std::string clip = relative.substr(0, relative.size() - suffix.size());
            if (!listedClips.contains(clip)) stale.push_back(clip);
        }
    }
    for (const std::string& clip : stale) {
        std::filesystem::remove(contentRoot / (clip + ".wav"));
        std::filesystem::remove(contentRoot / (clip + ".words.json"));
        // The stamp goes last: if a removal above throws, the clip can still be found next time.
        std::filesystem::remove(stampRoot / (clip + suffix));
    }
    return static_cast<int>(stale.size());
}

} // namespace Quillane::Tools
