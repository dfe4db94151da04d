#pragma once

#include "wire/ProgressBodies.h"

#include <functional>
#include <optional>
#include <vector>

namespace Quillane {

// The child's results per activity type (the list position is the type's value), as the backend
// keeps them.
using LevelProgressList = std::vector<QuillaneAPI::ProfileProgressLevelType>;

// The progress call of the level menu and the hub's entrances, for the current profile. The
// completion runs once, on the main thread; nothing means a network or HTTP error.
class ILevelProgressBackend {
public:
    virtual ~ILevelProgressBackend() = default;
    // False, and nothing asked, when no profile is current.
    virtual bool GetProfileProgress(std::function<void(std::optional<LevelProgressList>)> done) = 0;
};

} // namespace Quillane
