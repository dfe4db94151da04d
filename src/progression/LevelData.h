#pragma once

#include "progression/GameDataLoader.h"
#include "progression/IGameData.h"
#include "progression/LevelInfo.h"
#include "wire/ELevelType.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quillane {

// A level: (activity type, id). The class also holds the level catalogue: names, content paths,
// the per-type level indexes and the draws among them.
struct LevelData {
    ELevelType Type = ELevelType::Hangman;
    std::int32_t Id = 0;

    friend bool operator==(const LevelData&, const LevelData&) = default;

    static std::string GetSceneName(ELevelType type);
    static std::string GetLevelTypeName(ELevelType type);
    // Prefix, "_" and the id in at least four digits (Han_0006, Mem_12345).
    static std::string GetLevelDataName(ELevelType type, std::int32_t id);
    // "GameData/<folder>" of a type; empty for a type outside the table.
    static std::string GetLevelDataFolder(ELevelType type);
    static std::string GetSoundsPath(ELevelType type);
    // "GameData/<folder>/<asset name>"; empty for a type outside the table.
    static std::string GetLevelDataPath(ELevelType type, std::int32_t id);

    // The record of a level, or nullptr when it does not exist.
    template <class T> static std::shared_ptr<T> GetLevelData(ELevelType type, std::int32_t id) {
        const std::string path = GetLevelDataPath(type, id);
        if (path.empty()) return nullptr;
        RegisterGameDataLoader<T>();
        return Resources::Load<T>(path);
    }
    // The record of a level, read as the record type of its activity.
    static std::shared_ptr<IGameData> LoadLevelRecord(ELevelType type, std::int32_t id);
    // Every record of the type's folder (its index left out), in file-name order.
    static std::vector<std::shared_ptr<IGameData>> GetAllLevelData(ELevelType type);

    // Loads the level indexes once they exist; a later call retries while none was found.
    static void InitLevelsCount();
    static std::pair<bool, std::vector<std::int32_t>> GetLevelIndexes(ELevelType type);
    static bool IsValidLevel(ELevelType type, std::int32_t id);
    static bool IsValidLevelType(ELevelType type);
    // A random playable level; nothing (logged) when the content offers none.
    static std::optional<LevelData> GetRandomLevel();

    // The number after the last "_" of an asset name ("Han_0007 copy" gives 7); throws
    // std::invalid_argument when it is not a number.
    static std::int32_t GetIdFromLevelName(std::string_view assetName);
    static void ParseAssetsIds(const std::vector<std::shared_ptr<IGameData>>& records,
                               std::vector<std::int32_t>& ids);

    // "Hangman:6" (a type's enumeration name or number, ":", an id); nothing for anything else.
    static std::optional<LevelData> Parse(std::string_view text);

    // Forgets the cached indexes (content root changed, tests).
    static void ResetCache();

    static const std::map<ELevelType, std::string>& levelTypeNames();
    static const std::map<ELevelType, std::string>& levelPrefixes();
};

} // namespace Quillane
