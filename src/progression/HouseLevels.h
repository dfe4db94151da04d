#pragma once

#include "progression/IGameData.h"
#include "wire/ELevelType.h"

#include <memory>
#include <optional>
#include <vector>

namespace Quillane {

// The levels a house of the hub or the level menu offers for a type: every record of the type's folder
// that is valid for it, in the folder's order, except the drawings kept for after a reading.
std::vector<std::shared_ptr<IGameData>> HouseLevels(ELevelType type);

// The level id of a record (the number of its asset name); nothing when the name carries none.
std::optional<std::int32_t> LevelIdOf(const IGameData& record);

} // namespace Quillane
