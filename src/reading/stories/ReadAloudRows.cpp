/*
 * Shows, hides, empties and lays out the line containers of a page. Each operation goes through
 * one bounds-checked lookup, so a line number outside the list does nothing.
 */
#include "reading/stories/ReadAloudRows.h"

#include "platform/core/GameObject.h"
#include "platform/gui/LayoutRebuilder.h"

namespace Quillane {

// Null for a line out of range or a container reference that is empty; callers must test it.
RectTransform* ReadAloudRows::Container(int line) const {
    return line >= 0 && line < Count() ? _wordsContainers[static_cast<std::size_t>(line)].get() : nullptr;
}

void ReadAloudRows::ShowWordContainer(int line) {
    if (RectTransform* container = Container(line)) container->gameObject().SetActive(true);
}

void ReadAloudRows::HideWordContainers(int line) {
    // A negative line hides them all; a line equal to Count() hides none, which is the case of a
    // full page.
    for (int i = std::max(line, 0); i < Count(); ++i)
        if (RectTransform* container = Container(i)) container->gameObject().SetActive(false);
}

void ReadAloudRows::ClearSentences() {
    for (int i = 0; i < Count(); ++i) {
        RectTransform* container = Container(i);
        if (container == nullptr) continue;
        // Backwards, because detaching a child shifts the indices of those after it; counting up
        // would skip every second word.
        for (int child = container->childCount() - 1; child >= 0; --child) {
            GameObject& word = container->GetChild(child).gameObject();
            // Destroyed at the end of the frame: out of the line's layout from now on.
            word.transform().SetParent(nullptr);
            word.SetActive(false);
            GameObject::Destroy(word);
        }
    }
}

void ReadAloudRows::SetHorizontalLayoutGroup(int line) {
    if (RectTransform* container = Container(line)) LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
}

} // namespace Quillane
