#pragma once

#include "domain/LevelKey.h"

#include <string>
#include <vector>

namespace Quillane::Server {

// One step of the method: its graphemes and the levels that train them, shipped levels only.
struct PhonemesGroup {
    int32_t index = 0;
    std::vector<std::string> phonemes;
    std::vector<std::string> sounds;
    std::vector<LevelKey> levels;
};

} // namespace Quillane::Server
