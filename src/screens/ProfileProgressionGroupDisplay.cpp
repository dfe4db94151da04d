/*
 * Fills one group's tile from its data and toggles its arrow; the two steps are independent, and a
 * reference that is not set is skipped.
 */
#include "screens/ProfileProgressionGroupDisplay.h"

#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/RichText.h"
#include "platform/gui/Text.h"

namespace Quillane {

std::string ProfileProgressionGroupDisplay::Caption(const PhonemesGroup& group) {
    std::string text;
    // The separator goes in front of each phoneme once there is text, so none trails at the end.
    for (const std::string& phoneme : group.m_phonemes)
        text += (text.empty() ? "" : " ") + phoneme;
    return text;
}

void ProfileProgressionGroupDisplay::Setup(const PhonemesGroup& group) {
    // A colour that cannot be parsed falls back to black.
    if (Image* b = background.get()) b->SetColor(RichText::ParseColor(group.m_color).value_or(Color::Black));
    if (Text* c = caption.get()) c->SetText(Caption(group));
}

void ProfileProgressionGroupDisplay::SetSelected(bool selected) {
    if (GameObject* a = arrow.get()) a->SetActive(selected);
}

} // namespace Quillane
