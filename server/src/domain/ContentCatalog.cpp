#include "domain/ContentCatalog.h"

#include <algorithm>
#include <boost/json.hpp>
#include <fstream>
#include <iomanip>
#include <spdlog/spdlog.h>
#include <sstream>

namespace Quillane::Server {

namespace {

namespace json = boost::json;

std::optional<json::value> ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    boost::system::error_code error;
    json::value value = json::parse(text.str(), error);
    if (error) {
        spdlog::error("content: cannot read {}: {}", path.string(), error.message());
        return std::nullopt;
    }
    return value;
}

std::optional<int64_t> AsInteger(const json::value* value) {
    if (value == nullptr) return std::nullopt;
    if (value->is_int64()) return value->as_int64();
    if (value->is_uint64() && value->as_uint64() <= INT32_MAX)
        return static_cast<int64_t>(value->as_uint64());
    return std::nullopt;
}

// A type is written as its number or its enumeration name.
std::optional<ELevelType> AsLevelType(const json::value* value) {
    if (value != nullptr && value->is_string())
        return LevelTypeFromText(std::string_view(value->as_string()));
    auto number = AsInteger(value);
    if (number && IsLevelType(static_cast<int32_t>(*number))) return static_cast<ELevelType>(*number);
    return std::nullopt;
}

std::vector<std::string> AsStrings(const json::value* value) {
    std::vector<std::string> out;
    if (value == nullptr || !value->is_array()) return out;
    for (const auto& item : value->as_array())
        if (item.is_string()) out.emplace_back(item.as_string());
    return out;
}

const json::value* Member(const json::value& object, std::string_view name) {
    return object.is_object() ? object.as_object().if_contains(name) : nullptr;
}

ContentCatalog::LevelIndexList ReadLevelIndex(const std::filesystem::path& path, ELevelType folderType) {
    ContentCatalog::LevelIndexList ids;
    auto value = ReadJson(path);
    if (!value) return ids;
    auto type = AsLevelType(Member(*value, "Type"));
    if (type && *type != folderType)
        spdlog::warn("content: {} names type {}, read as {}", path.string(), ToInt(*type), ToInt(folderType));
    const json::value* list = Member(*value, "LevelIndexes");
    if (list == nullptr || !list->is_array()) {
        spdlog::error("content: {} has no LevelIndexes list", path.string());
        return ids;
    }
    for (const auto& item : list->as_array()) {
        auto id = AsInteger(&item);
        if (id && std::find(ids.begin(), ids.end(), *id) == ids.end())
            ids.push_back(static_cast<int32_t>(*id));
    }
    return ids;
}

std::vector<PhonemesGroup> ReadGroups(const std::filesystem::path& path) {
    std::vector<PhonemesGroup> groups;
    auto value = ReadJson(path);
    const json::value* items = value ? Member(*value, "m_items") : nullptr;
    if (items == nullptr || !items->is_array()) {
        spdlog::warn("content: no phoneme groups in {}", path.string());
        return groups;
    }
    for (const auto& item : items->as_array()) {
        PhonemesGroup group;
        group.index = static_cast<int32_t>(AsInteger(Member(item, "m_index")).value_or(groups.size()));
        group.phonemes = AsStrings(Member(item, "m_phonemes"));
        group.sounds = AsStrings(Member(item, "m_sounds"));
        if (const json::value* levels = Member(item, "m_levels"); levels != nullptr && levels->is_array()) {
            for (const auto& level : levels->as_array()) {
                auto type = AsLevelType(Member(level, "m_levelType"));
                auto id = AsInteger(Member(level, "m_levelIndex"));
                if (type && id) group.levels.push_back({*type, static_cast<int32_t>(*id)});
            }
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

std::string ReadAloneAssetName(int32_t id) {
    std::ostringstream name;
    name << "Rea_" << std::setw(4) << std::setfill('0') << id << ".json";
    return name.str();
}

} // namespace

ContentCatalog::ContentCatalog(std::array<LevelIndexList, LEVEL_TYPE_COUNT> indexes,
                               std::vector<PhonemesGroup> groups, std::set<int32_t> readAloudDisabled)
    : _indexes(std::move(indexes)), _groups(std::move(groups)),
      _readAloudDisabled(std::move(readAloudDisabled)) {
    // Stories read aloud use the read-alone texts and their index.
    _indexes[ToInt(ELevelType::ReadAloud)] = _indexes[ToInt(ELevelType::ReadAlone)];
    for (auto& group : _groups) {
        std::vector<LevelKey> shipped;
        for (const LevelKey& level : group.levels)
            if (HasLevel(level) && std::find(shipped.begin(), shipped.end(), level) == shipped.end())
                shipped.push_back(level);
        // Within a type, levels follow the order of the type's index, the order menus use.
        std::stable_sort(shipped.begin(), shipped.end(), [this](const LevelKey& a, const LevelKey& b) {
            if (a.type != b.type) return a.type < b.type;
            const auto& ids = LevelIndexes(a.type);
            return std::find(ids.begin(), ids.end(), a.id) < std::find(ids.begin(), ids.end(), b.id);
        });
        group.levels = std::move(shipped);
    }
}

ContentCatalog ContentCatalog::Load(const std::filesystem::path& contentDir) {
    if (contentDir.empty()) {
        // Never read content relative to wherever the server was started from.
        spdlog::warn("content: no content folder given; the game chooses its levels itself");
        return {};
    }
    const std::filesystem::path gameData = contentDir / "GameData";
    std::array<LevelIndexList, LEVEL_TYPE_COUNT> indexes;
    for (int32_t t = 0; t < LEVEL_TYPE_COUNT; ++t) {
        if (static_cast<ELevelType>(t) == ELevelType::ReadAloud) continue;
        auto path = gameData / LEVEL_TYPE_FOLDERS[t] / "levelInfo.json";
        if (std::filesystem::exists(path)) indexes[t] = ReadLevelIndex(path, static_cast<ELevelType>(t));
    }
    std::set<int32_t> readAloudDisabled;
    for (int32_t id : indexes[ToInt(ELevelType::ReadAlone)]) {
        auto record = ReadJson(gameData / "ReadAlone" / ReadAloneAssetName(id));
        const json::value* enabled = record ? Member(*record, "ReadAloudEnabled") : nullptr;
        if (enabled != nullptr && enabled->is_bool() && !enabled->as_bool()) readAloudDisabled.insert(id);
    }
    ContentCatalog catalog(std::move(indexes), ReadGroups(gameData / "PhonemesGroupsList.json"),
                           std::move(readAloudDisabled));
    spdlog::info("content: {} phoneme groups read from {}", catalog.Groups().size(), contentDir.string());
    return catalog;
}

bool ContentCatalog::IsEmpty() const {
    return std::all_of(_indexes.begin(), _indexes.end(),
                       [](const LevelIndexList& ids) { return ids.empty(); });
}

const ContentCatalog::LevelIndexList& ContentCatalog::LevelIndexes(ELevelType type) const {
    static const LevelIndexList none;
    return IsLevelType(ToInt(type)) ? _indexes[ToInt(type)] : none;
}

bool ContentCatalog::HasLevel(LevelKey level) const {
    const auto& ids = LevelIndexes(level.type);
    if (std::find(ids.begin(), ids.end(), level.id) == ids.end()) return false;
    return level.type != ELevelType::ReadAloud || !_readAloudDisabled.contains(level.id);
}

std::optional<size_t> ContentCatalog::GroupOf(LevelKey level) const {
    for (size_t g = 0; g < _groups.size(); ++g)
        if (std::find(_groups[g].levels.begin(), _groups[g].levels.end(), level) != _groups[g].levels.end())
            return g;
    return std::nullopt;
}

} // namespace Quillane::Server
