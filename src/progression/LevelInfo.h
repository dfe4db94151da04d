#pragma once

#include "wire/ELevelType.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace Quillane {

// The index of one activity folder: the ids offered, in menu order ("levelInfo" of the folder).
struct LevelInfo {
    ELevelType Type = ELevelType::COUNT;
    std::vector<std::int32_t> LevelIndexes;

    // Reads an index file; the type may be written as its number or its enumeration name (the server
    // reads both). nullptr (logged) when the file is unreadable.
    static std::shared_ptr<LevelInfo> Read(const std::filesystem::path& file);
};

} // namespace Quillane
