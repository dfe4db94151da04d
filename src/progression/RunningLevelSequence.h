#pragma once

#include "progression/ILevelSequence.h"

namespace Quillane {

// The level sequencer as the level session sees it: a sequence has started.
class RunningLevelSequence final : public ILevelSequence {
public:
    bool HasStarted() const override;
};

} // namespace Quillane
