/*
 * Refreshes the details page from the dashboard's current child. Without a dashboard or a record
 * it shows the empty state and stops; otherwise it passes the record's parts to the activity list,
 * the macro level and the group displays.
 */
#include "screens/ProfileProgressionDetails.h"

#include "platform/core/GameObject.h"
#include "screens/ProfileProgression.h"
#include "screens/ProfileProgressionCurrentGroup.h"
#include "screens/ProfileProgressionDetailsContent.h"
#include "screens/ProfileProgressionGroupDisplay.h"
#include "screens/ProfileProgressionMacroLevels.h"

namespace Quillane {

void ProfileProgressionDetails::UpdateDisplay() {
    ProfileProgression* dashboard = ProfileProgression::Singleton();
    const auto progress = dashboard ? dashboard->CurrentProfileProgress() : std::nullopt;
    if (GameObject* c = content.get()) c->SetActive(progress.has_value());
    if (GameObject* e = emptyState.get()) e->SetActive(!progress);
    if (!progress) return;
    if (auto* d = details.get()) d->Show(progress->levels);
    if (auto* m = macroLevel.get()) m->Select(progress->currentMacroLevel);
    ProfileProgressionCurrentGroup* group = currentGroup.get();
    // Clamped here as Show does, so the marked group and the sounds below it are the same one even
    // when the record's number is out of range.
    const std::int32_t g =
        group && group->groups
            ? ProfileProgressionCurrentGroup::Clamp(progress->currentPhonemesGroup, *group->groups)
            : progress->currentPhonemesGroup;
    // Every display is told yes or no, which clears the previous child's mark.
    for (std::size_t i = 0; i < groupDisplays.size(); ++i)
        if (auto* display = groupDisplays[i].get()) display->SetSelected(static_cast<std::int32_t>(i) == g);
    if (group) group->Show(g);
}

} // namespace Quillane
