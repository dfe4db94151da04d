/*
 * Marks the child's phase in the row and writes its title and description, taking the marker from
 * the item's position and the texts from the list.
 */
#include "screens/ProfileProgressionMacroLevels.h"

#include "platform/gui/Text.h"
#include "screens/ProfileProgressionHeaderLevel.h"

namespace Quillane {

void ProfileProgressionMacroLevels::Select(std::int32_t level) {
    // Visits each item, not just the chosen one, so the earlier mark is cleared. A level outside
    // the row leaves none marked.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (ProfileProgressionHeaderLevel* item = items[i].get())
            item->SetSelected(static_cast<std::int32_t>(i) == level);
    const MacroLevelInfo* info = infos ? infos->TryGetValue(level) : nullptr;
    if (Text* t = title.get()) t->SetText(info ? info->m_title : "?");
    if (Text* d = description.get()) d->SetText(info ? info->m_description : "?");
}

} // namespace Quillane
