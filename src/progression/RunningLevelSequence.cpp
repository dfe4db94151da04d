#include "progression/RunningLevelSequence.h"

#include "platform/core/PersistentService.h"
#include "progression/LevelSequencer.h"

namespace Quillane {

bool RunningLevelSequence::HasStarted() const {
    // Asking must not create the sequencer: none made means none started.
    const LevelSequencer* sequencer = PersistentService<LevelSequencer>::Existing();
    return sequencer && sequencer->HasStarted();
}

} // namespace Quillane
