/*
 * Keeps the finished flag in the settings store; only a stored 1 counts as finished, and a missing
 * entry reads as unfinished.
 */
#include "games/framework/Activity.h"

#include "platform/io/SettingsStore.h"

namespace Quillane {

bool Activity::GetHasBeenFinished() {
    _hasBeenFinished = SettingsStore::Main().GetInt(GetKey(), 0) == 1;
    return _hasBeenFinished;
}

void Activity::SetHasBeenFinished(bool finished) {
    _hasBeenFinished = finished;
    SettingsStore::Main().SetInt(GetKey(), finished ? 1 : 0);
}

} // namespace Quillane
