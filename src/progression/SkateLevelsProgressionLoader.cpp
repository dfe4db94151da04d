/*
 * Fetches the profile's results and keeps the latest ones received, announcing each answer to the
 * entrances that wait for it.
 */
#include "progression/SkateLevelsProgressionLoader.h"

#include "platform/core/Ref.h"
#include "progression/LevelProgressBackend.h"

namespace Quillane {

void SkateLevelsProgressionLoader::RequestProgression() {
    Ref<SkateLevelsProgressionLoader> self(*this);
    _request = LevelProgressBackend().GetProfileProgress([self](std::optional<LevelProgressList> progress) {
        // The answer may come after the component is gone; the Ref tells.
        if (!self) return;
        self->_request = false;
        // An answer without results keeps the earlier ones. Listeners are called last, so they see
        // the new results and no pending request.
        if (progress) self->_progress = std::move(progress);
        self->Answered.Invoke();
    });
}

} // namespace Quillane
