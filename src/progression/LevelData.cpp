/*
 * Maps an activity type and an id to scene names, asset paths and records, and answers which
 * levels the content offers. Tables keyed by type supply folder and prefix; GetLevelDataPath joins
 * them into the path that GetLevelData loads, and WithRecordType picks the record class when the
 * type is known only at run time. Which ids exist comes from the levelInfo.json of the folders,
 * read on first need into one cache behind GetLevelIndexes, IsValidLevel and GetRandomLevel.
 * ReadAloud shares ReadAlone's folder, prefix and index, so several methods treat it apart.
 */
#include "progression/LevelData.h"

#include "platform/core/Log.h"
#include "progression/AlphabeticPrincipleData.h"
#include "progression/DecodageData.h"
#include "progression/HangmanLevel.h"
#include "progression/MemoryData.h"
#include "progression/PaintData.h"
#include "progression/ProgressionAccount.h"
#include "progression/Random.h"
#include "progression/ReadAloneData.h"
#include "progression/ResourcesManager.h"
#include "progression/WritingLettersData.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace Quillane {

namespace {

std::map<ELevelType, std::shared_ptr<LevelInfo>> levelInfo;

const std::map<ELevelType, std::string>& Folders() {
    static const std::map<ELevelType, std::string> folders = {
        {ELevelType::AlphabeticPrinciple, "AlphabeticPrinciple"},
        {ELevelType::Decodage, "Decodage"},
        {ELevelType::Hangman, "Hangman"},
        {ELevelType::Memory, "Memory"},
        {ELevelType::Paint, "Paint"},
        {ELevelType::ReadAlone, "ReadAlone"},
        {ELevelType::ReadAloud, "ReadAlone"},
        {ELevelType::WritingLetters, "WritingLetters"},
    };
    return folders;
}

template <class T> std::vector<std::shared_ptr<IGameData>> LoadFolder(const std::string& folder) {
    RegisterGameDataLoader<T>();
    std::vector<std::shared_ptr<IGameData>> records;
    // The index lies in the same folder as the levels, so it is dropped by name in case LoadAll
    // returns it as a record.
    for (auto& record : Resources::LoadAll<T>(folder))
        if (record->AssetName() != "levelInfo") records.push_back(std::move(record));
    return records;
}

// Runs `visit` with the record type of an activity type; false for a type outside the table.
template <class Visit> auto WithRecordType(ELevelType type, Visit&& visit) {
    // The null pointer is a tag: its type tells a templated visitor which T to use, and its value
    // is not needed. The return type is deduced, so `visit` must return the same type in each
    // case.
    switch (type) {
    case ELevelType::AlphabeticPrinciple:
        return visit(static_cast<AlphabeticPrincipleData*>(nullptr));
    case ELevelType::Decodage:
        return visit(static_cast<DecodageData*>(nullptr));
    case ELevelType::Hangman:
        return visit(static_cast<HangmanLevel*>(nullptr));
    case ELevelType::Memory:
        return visit(static_cast<MemoryData*>(nullptr));
    case ELevelType::Paint:
        return visit(static_cast<PaintData*>(nullptr));
    case ELevelType::ReadAlone:
    case ELevelType::ReadAloud:
        return visit(static_cast<ReadAloneData*>(nullptr));
    case ELevelType::WritingLetters:
        return visit(static_cast<WritingLettersData*>(nullptr));
    default:
        // An empty result of the visitor's type: a null pointer for LoadLevelRecord, an empty list
        // for GetAllLevelData.
        return decltype(visit(static_cast<HangmanLevel*>(nullptr))){};
    }
}

} // namespace

const std::map<ELevelType, std::string>& LevelData::levelTypeNames() {
    static const std::map<ELevelType, std::string> names = {
        {ELevelType::AlphabeticPrinciple, "Principe Alphabétique"},
        {ELevelType::Decodage, "Décodage"},
        {ELevelType::Hangman, "Pendu"},
        {ELevelType::Memory, "Mémoire"},
        {ELevelType::Paint, "Dessin"},
        {ELevelType::ReadAlone, "Lire seul"},
        {ELevelType::ReadAloud, "Histoires"},
        {ELevelType::WritingLetters, "Écriture"},
    };
    return names;
}

const std::map<ELevelType, std::string>& LevelData::levelPrefixes() {
    static const std::map<ELevelType, std::string> prefixes = {
        {ELevelType::AlphabeticPrinciple, AlphabeticPrincipleData::PREFIX},
        {ELevelType::Decodage, DecodageData::PREFIX},
        {ELevelType::Hangman, HangmanLevel::PREFIX},
        {ELevelType::Memory, MemoryData::PREFIX},
        {ELevelType::Paint, PaintData::PREFIX},
        {ELevelType::ReadAlone, ReadAloneData::PREFIX},
        {ELevelType::ReadAloud, ReadAloneData::PREFIX},
        {ELevelType::WritingLetters, WritingLettersData::PREFIX},
    };
    return prefixes;
}

std::string LevelData::GetSceneName(ELevelType type) {
    if (type == ELevelType::ReadAlone && ProgressionAccount::NeedsReadAloneTutorial()) return "ReadAloneTuto";
    return std::string(LevelTypeEnumName(type));
}

std::string LevelData::GetLevelTypeName(ELevelType type) {
    auto found = levelTypeNames().find(type);
    return found == levelTypeNames().end() ? std::string() : found->second;
}

std::string LevelData::GetLevelDataName(ELevelType type, std::int32_t id) {
    auto prefix = levelPrefixes().find(type);
    // Room for any 32-bit id: the longest, -2147483648, takes 11 characters and the end mark.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", id);
    // A type without a prefix gives a name such as "_0006" instead of an error.
    return (prefix == levelPrefixes().end() ? std::string() : prefix->second) + "_" + digits;
}

std::string LevelData::GetLevelDataFolder(ELevelType type) {
    auto folder = Folders().find(type);
    if (folder == Folders().end()) {
        Log::Error("LevelData: no content folder for level type {}", ToInt(type));
        return {};
    }
    return ResourcesManager::GameDataPath + folder->second;
}

std::string LevelData::GetSoundsPath(ELevelType type) {
    auto folder = Folders().find(type);
    if (folder == Folders().end()) {
        Log::Error("LevelData: no sound folder for level type {}", ToInt(type));
        return {};
    }
    return ResourcesManager::WorldWideGameSounds + folder->second;
}

std::string LevelData::GetLevelDataPath(ELevelType type, std::int32_t id) {
    const std::string folder = GetLevelDataFolder(type);
    // Handing on the empty folder lets GetLevelData return nullptr without trying a path that
    // starts with "/".
    return folder.empty() ? folder : folder + "/" + GetLevelDataName(type, id);
}

std::shared_ptr<IGameData> LevelData::LoadLevelRecord(ELevelType type, std::int32_t id) {
    return WithRecordType(
        type, [&]<class T>(T*) -> std::shared_ptr<IGameData> { return GetLevelData<T>(type, id); });
}

std::vector<std::shared_ptr<IGameData>> LevelData::GetAllLevelData(ELevelType type) {
    const std::string folder = GetLevelDataFolder(type);
    if (folder.empty()) return {};
    return WithRecordType(type, [&]<class T>(T*) { return LoadFolder<T>(folder); });
}

void LevelData::InitLevelsCount() {
    // One index found is enough to stop further reading: a type whose file was missing then stays
    // without levels until ResetCache.
    if (!levelInfo.empty()) return;
    for (int t = 0; t < ToInt(ELevelType::COUNT); ++t) {
        const auto type = static_cast<ELevelType>(t);
        if (type == ELevelType::ReadAloud) continue; // shares the read-alone index
        const std::string folder = GetLevelDataFolder(type);
        const auto file = Resources::root() / (folder + "/levelInfo.json");
        if (!std::filesystem::exists(file)) continue;
        if (auto info = LevelInfo::Read(file)) levelInfo[type] = info;
    }
    if (auto readAlone = levelInfo.find(ELevelType::ReadAlone); readAlone != levelInfo.end())
        levelInfo[ELevelType::ReadAloud] = readAlone->second;
}

std::pair<bool, std::vector<std::int32_t>> LevelData::GetLevelIndexes(ELevelType type) {
    InitLevelsCount();
    auto found = levelInfo.find(type);
    if (found == levelInfo.end()) return {false, {}};
    // Copies the ids, so callers keep their list when the cache is cleared. An index with no ids
    // gives true and an empty list, unlike a missing one.
    return {true, found->second->LevelIndexes};
}

bool LevelData::IsValidLevel(ELevelType type, std::int32_t id) {
    auto [found, ids] = GetLevelIndexes(type);
    if (!found || std::find(ids.begin(), ids.end(), id) == ids.end()) return false;
    // The index is shared with ReadAlone, so for ReadAloud the record itself has to be loaded and
    // asked. For the other types being listed is enough and no record is opened.
    if (type == ELevelType::ReadAloud) {
        auto record = GetLevelData<ReadAloneData>(type, id);
        return record && record->IsValid(ELevelType::ReadAloud);
    }
    return true;
}

bool LevelData::IsValidLevelType(ELevelType type) {
    // ReadAloud is refused here although IsValidLevel can accept its ids.
    return ToInt(type) >= 0 && ToInt(type) < ToInt(ELevelType::COUNT) && type != ELevelType::ReadAloud;
}

std::optional<LevelData> LevelData::GetRandomLevel() {
    // A uniform type, then a uniform id among that type's valid ones: the same draw as drawing again
    // until a valid pair comes, without looping forever on content that offers none.
    std::vector<ELevelType> types;
    std::map<ELevelType, std::vector<std::int32_t>> playable;
    for (int t = 0; t < ToInt(ELevelType::COUNT); ++t) {
        const auto type = static_cast<ELevelType>(t);
        if (type == ELevelType::ReadAloud) continue;
        auto [found, ids] = GetLevelIndexes(type);
        if (!found) continue;
        // Paint offers id 1 alone once it has an index, whatever ids that index lists.
        if (type == ELevelType::Paint) {
            playable[type] = {1};
        } else {
            for (std::int32_t id : ids)
                if (IsValidLevel(type, id)) playable[type].push_back(id);
        }
        // This lookup may leave an empty list in `playable`; the draw goes by `types`, which takes
        // only types with ids.
        if (!playable[type].empty()) types.push_back(type);
    }
    if (types.empty()) {
        Log::Error("LevelData: no playable level in {}", Resources::root().string());
        return std::nullopt;
    }
    // Neither range is empty here, and both rely on Range leaving out its upper bound. With ten
    // Hangman ids and two Memory ids, each type comes half the time, so a given Memory level (1 in
    // 4) is five times as likely as a given Hangman level (1 in 20).
    const ELevelType type = types[static_cast<std::size_t>(Random::Range(0, static_cast<int>(types.size())))];
    const auto& ids = playable[type];
    return LevelData{type, ids[static_cast<std::size_t>(Random::Range(0, static_cast<int>(ids.size())))]};
}

std::int32_t LevelData::GetIdFromLevelName(std::string_view assetName) {
    // "Han_0006 (HangmanLevel)" loses its last word, then its prefix, and gives 6. One cut is
    // made: "Han_0007 copy 2" leaves "0007 copy" and throws.
    if (auto space = assetName.rfind(' '); space != std::string_view::npos && space > 0)
        assetName = assetName.substr(0, space);
    if (auto underscore = assetName.rfind('_'); underscore != std::string_view::npos)
        assetName = assetName.substr(underscore + 1);
    std::int32_t id = 0;
    auto [end, error] = std::from_chars(assetName.data(), assetName.data() + assetName.size(), id);
    // from_chars accepts a number followed by other text, so `end` is compared with the end of the
    // name; an id too large for 32 bits comes back as an error and throws too.
    if (error != std::errc() || end != assetName.data() + assetName.size() || assetName.empty())
        throw std::invalid_argument("not a level id: \"" + std::string(assetName) + "\"");
    return id;
}

void LevelData::ParseAssetsIds(const std::vector<std::shared_ptr<IGameData>>& records,
                               std::vector<std::int32_t>& ids) {
    // Appends to `ids` without clearing it; a name without a number throws and leaves the ids
    // added before it.
    for (const auto& record : records)
        ids.push_back(GetIdFromLevelName(record->AssetName()));
}

std::optional<LevelData> LevelData::Parse(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto type = LevelTypeFromText(text.substr(0, colon));
    const std::string_view idText = text.substr(colon + 1);
    std::int32_t id = 0;
    // from_chars takes no leading space or plus sign, so "Hangman: 6" and "Hangman:+6" give
    // nothing, as does "Hangman:6:1". "Hangman:-1" passes, since the form is checked here and not
    // whether the level exists.
    auto [end, error] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
    if (!type || idText.empty() || error != std::errc() || end != idText.data() + idText.size())
        return std::nullopt;
    return LevelData{*type, id};
}

void LevelData::ResetCache() {
    levelInfo.clear();
}

} // namespace Quillane
