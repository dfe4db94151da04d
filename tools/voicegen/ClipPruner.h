#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace Quillane::Tools {

// Removes the clips that no voice table lists any more (a line deleted or renamed), so the built tree holds
// exactly what the tables say. It knows the generated clips by their stamps.
class ClipPruner {
public:
    // Returns how many clips were removed.
    static int Prune(const std::filesystem::path& contentRoot, const std::filesystem::path& stampRoot,
                     const std::set<std::string>& listedClips);
};

} // namespace Quillane::Tools
