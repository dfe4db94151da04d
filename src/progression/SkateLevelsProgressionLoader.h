#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "progression/ILevelProgressBackend.h"
#include "progression/LevelMenuSettings.h"

#include <optional>

namespace Quillane {

// The hub's copy of the child's results, asked for when the hub starts, that its entrances read.
class SkateLevelsProgressionLoader : public Component {
public:
    LevelMenuSettings levelMenuSettings;
    // Raised when an answer arrives, with or without the results.
    Event<> Answered;

    // Asks the backend for the current profile's results; nothing without a current profile.
    void RequestProgression();
    bool Request() const { return _request; }
    const std::optional<LevelProgressList>& Progress() const { return _progress; }

protected:
    void Start() override { RequestProgression(); }

private:
    bool _request = false; // an answer is awaited
    std::optional<LevelProgressList> _progress;
};

} // namespace Quillane
