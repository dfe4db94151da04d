/*
 * Switches one phase's arrow, highlight and text colours together from a single flag, so calling
 * it with false fully undoes an earlier true.
 */
#include "screens/ProfileProgressionHeaderLevel.h"

#include "platform/core/GameObject.h"
#include "platform/gui/Text.h"

namespace Quillane {

void ProfileProgressionHeaderLevel::SetSelected(bool selected) {
    if (GameObject* a = arrow.get()) a->SetActive(selected);
    if (GameObject* b = selectedBackground.get()) b->SetActive(selected);
    for (const Ref<Text>& text : texts)
        if (Text* t = text.get()) t->SetColor(selected ? m_selectedColor : m_notSelectedColor);
}

} // namespace Quillane
