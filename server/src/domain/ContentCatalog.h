#pragma once

#include "domain/LevelKey.h"
#include "domain/PhonemesGroup.h"

#include <array>
#include <filesystem>
#include <optional>
#include <set>
#include <vector>

namespace Quillane::Server {

// The levels the game ships and the method's phoneme groups, read from the same content tree as the game:
// "GameData/<folder>/levelInfo.json" per activity type and "GameData/PhonemesGroupsList.json".
// Groups keep only the levels that exist, so every choice made from them is playable.
class ContentCatalog {
public:
    using LevelIndexList = std::vector<int32_t>;

    ContentCatalog() = default;
    // readAloudDisabled: read-alone texts that cannot be played as stories read aloud.
    ContentCatalog(std::array<LevelIndexList, LEVEL_TYPE_COUNT> indexes, std::vector<PhonemesGroup> groups,
                   std::set<int32_t> readAloudDisabled = {});

    // Reads the content tree; unreadable files are logged with their path and left out. Without a
    // folder the catalogue is empty.
    static ContentCatalog Load(const std::filesystem::path& contentDir);

    const LevelIndexList& LevelIndexes(ELevelType type) const;
    bool HasLevel(LevelKey level) const;
    // No level at all: the server was started without content.
    bool IsEmpty() const;
    const std::vector<PhonemesGroup>& Groups() const { return _groups; }
    // Position of the first group that trains the level.
    std::optional<size_t> GroupOf(LevelKey level) const;

private:
    std::array<LevelIndexList, LEVEL_TYPE_COUNT> _indexes;
    std::vector<PhonemesGroup> _groups;
    std::set<int32_t> _readAloudDisabled;
};

} // namespace Quillane::Server
