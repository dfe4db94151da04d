#include "progression/RunningLevelSession.h"

#include "platform/core/PersistentService.h"
#include "progression/LevelSession.h"

namespace Quillane {

void RunningLevelSession::Cancel() {
    // Only a session that exists: cancelling must not create one (nor one while quitting).
    LevelSession* session = PersistentService<LevelSession>::Existing();
    if (session && session->IsRunning()) session->EndSession(true, -1);
}

} // namespace Quillane
