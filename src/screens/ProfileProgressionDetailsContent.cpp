/*
 * Pages through a list of activities with a fixed set of reused slots. Show takes a new list and
 * returns to the first page; NextPage and PreviousPage move _page, and all three end in Refresh,
 * which redraws from _levels and _page.
 */
#include "screens/ProfileProgressionDetailsContent.h"

#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "screens/ProfileProgressionLevelItem.h"

#include <string>

namespace Quillane {

void ProfileProgressionDetailsContent::Show(std::vector<QuillaneAPI::APILevel> levels) {
    _levels = std::move(levels);
    _page = 0;
    if (Text* c = caption.get()) {
        std::string text = m_numberOfActivitesCaption;
        // The caption must contain "[x]": replace throws if find returns npos.
        text.replace(text.find("[x]"), 3, std::to_string(_levels.size()));
        c->SetText(text);
    }
    Refresh();
}

int ProfileProgressionDetailsContent::PageCount() const {
    const auto size = static_cast<int>(slots.size());
    if (size == 0) return 0;
    // Rounds up: 9 levels on 4 slots give (9 + 3) / 4 = 3 pages, and no levels give 0.
    return (static_cast<int>(_levels.size()) + size - 1) / size;
}

void ProfileProgressionDetailsContent::NextPage() {
    if (const int count = PageCount(); count > 0) _page = (_page + 1) % count;
    Refresh();
}

void ProfileProgressionDetailsContent::PreviousPage() {
    // Adding count keeps the value from going negative: from page 0 of 3, -1 + 3 = 2.
    if (const int count = PageCount(); count > 0) _page = (_page - 1 + count) % count;
    Refresh();
}

void ProfileProgressionDetailsContent::Refresh() {
    // On page 2 with 4 slots, first is 8; of 9 levels, slot 0 shows the last and the others are
    // hidden.
    const std::size_t first = static_cast<std::size_t>(_page) * slots.size();
    for (std::size_t j = 0; j < slots.size(); ++j) {
        ProfileProgressionLevelItem* slot = slots[j].get();
        if (!slot) continue;
        const bool shown = first + j < _levels.size();
        slot->gameObject().SetActive(shown);
        if (shown) slot->Show(_levels[first + j]);
    }
    const int count = PageCount();
    if (Button* previous = previousButton.get()) previous->SetInteractable(_page > 0);
    // With no pages, count - 1 is -1, so this button is off as well.
    if (Button* next = nextButton.get()) next->SetInteractable(_page < count - 1);
    if (Text* label = pageLabel.get())
        label->SetText(count > 1 ? std::to_string(_page + 1) + " / " + std::to_string(count) : "");
    if (GameObject* empty = emptyState.get()) empty->SetActive(_levels.empty());
}

} // namespace Quillane
