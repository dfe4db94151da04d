#pragma once

#include "progression/ILevelProgressBackend.h"

namespace Quillane {

// The progress call through the backend client, for the account's current profile.
class WebLevelProgressBackend final : public ILevelProgressBackend {
public:
    bool GetProfileProgress(std::function<void(std::optional<LevelProgressList>)> done) override;
};

} // namespace Quillane
