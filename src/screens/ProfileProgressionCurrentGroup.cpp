/*
 * Shows one group of phonemes in a fixed row of slots, with each phoneme's score looked up through
 * LevelHelper. Clamp is shared with the details page so that both agree on the group.
 */
#include "screens/ProfileProgressionCurrentGroup.h"

#include "platform/core/GameObject.h"
#include "platform/gui/Text.h"
#include "progression/LevelHelper.h"
#include "screens/ProfileProgressionPhoneme.h"

#include <algorithm>
#include <string>

namespace Quillane {

std::int32_t ProfileProgressionCurrentGroup::Clamp(std::int32_t g, const PhonemesGroupsList& list) {
    const auto last = static_cast<std::int32_t>(list.m_items.size()) - 1;
    // std::clamp needs low <= high, so an empty list, where last is -1, is answered apart. With 9
    // groups, 12 gives 8.
    return last < 0 ? 0 : std::clamp(g, 0, last);
}

void ProfileProgressionCurrentGroup::Show(std::int32_t g) {
    if (!groups || groups->m_items.empty()) return;
    const PhonemesGroup& group = groups->m_items[static_cast<std::size_t>(Clamp(g, *groups))];
    for (std::size_t i = 0; i < slots.size(); ++i) {
        ProfileProgressionPhoneme* slot = slots[i].get();
        if (!slot) continue;
        // Four phonemes on six slots show slots 0 to 3 and hide 4 and 5.
        const bool shown = i < group.m_phonemes.size();
        slot->gameObject().SetActive(shown);
        if (shown) slot->Show(group.m_phonemes[i], LevelHelper::GetPhonemeScore(group.m_phonemes[i]));
    }
    if (Text* label = soundsLabel.get()) label->SetText(std::to_string(group.m_levels.size()) + " activités");
}

} // namespace Quillane
