/*
 * Parses a level index from JSON into a LevelInfo, refusing only text that is not a JSON object.
 */
#include "progression/LevelInfo.h"

#include "platform/core/Log.h"

#include <boost/json.hpp>
#include <fstream>
#include <sstream>

namespace Quillane {

std::shared_ptr<LevelInfo> LevelInfo::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    boost::system::error_code error;
    // A file that cannot be opened leaves the text empty, which the parser rejects, so it ends in
    // the same logged nullptr as malformed JSON.
    const boost::json::value json = boost::json::parse(text.str(), error);
    if (error || !json.is_object()) {
        Log::Error("Level index {} unreadable: {}", file.string(), error ? error.message() : "not an object");
        return nullptr;
    }
    auto info = std::make_shared<LevelInfo>();
    const auto& object = json.as_object();
    if (const auto* type = object.if_contains("Type")) {
        std::optional<ELevelType> read;
        if (type->is_string()) read = LevelTypeFromText(std::string_view(type->as_string()));
        // The number goes through its decimal text so that one function reads both forms. A
        // missing or unrecognised type leaves COUNT in place.
        if (type->is_int64()) read = LevelTypeFromText(std::to_string(type->as_int64()));
        if (read) info->Type = *read;
    }
    if (const auto* ids = object.if_contains("LevelIndexes"); ids && ids->is_array()) {
        // The range test comes before the narrowing cast; an entry that fails it is logged and
        // dropped, and the others keep their order.
        for (const auto& id : ids->as_array())
            if (id.is_int64() && id.as_int64() >= INT32_MIN && id.as_int64() <= INT32_MAX)
                info->LevelIndexes.push_back(static_cast<std::int32_t>(id.as_int64()));
            else
                Log::Warning("Level index {}: {} is not a level id", file.string(),
                             boost::json::serialize(id));
    } else {
        Log::Error("Level index {} has no LevelIndexes list", file.string());
    }
    return info;
}

} // namespace Quillane
