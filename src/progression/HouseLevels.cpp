/*
 * Selects the level records of one type that a house offers, and reads a record's level number
 * from its asset name.
 */
#include "progression/HouseLevels.h"

#include "platform/core/Log.h"
#include "progression/LevelData.h"
#include "progression/PaintData.h"

#include <stdexcept>

namespace Quillane {

std::vector<std::shared_ptr<IGameData>> HouseLevels(ELevelType type) {
    std::vector<std::shared_ptr<IGameData>> levels;
    for (auto& record : LevelData::GetAllLevelData(type)) {
        if (!record->IsValid(type)) continue;
        // Other record types fail the cast and pass; only paint levels flagged m_afterReadAlone
        // are left out.
        if (const auto* paint = dynamic_cast<const PaintData*>(record.get());
            paint && paint->m_afterReadAlone)
            continue;
        levels.push_back(std::move(record));
    }
    return levels;
}

std::optional<std::int32_t> LevelIdOf(const IGameData& record) {
    // A badly named record is logged and gives nullopt instead of throwing at the caller.
    try {
        return LevelData::GetIdFromLevelName(record.AssetName());
    } catch (const std::invalid_argument&) {
        Log::Error("Level record {} has no level number in its name", record.AssetName());
        return std::nullopt;
    }
}

} // namespace Quillane
