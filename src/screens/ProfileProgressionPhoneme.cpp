/*
 * Sets the phoneme's text before looking up the colour, so the text still changes when no colour
 * table is set.
 */
#include "screens/ProfileProgressionPhoneme.h"

#include "platform/gui/Image.h"
#include "platform/gui/Text.h"

namespace Quillane {

void ProfileProgressionPhoneme::Show(const std::string& phoneme, float score) {
    if (Text* text = caption.get()) text->SetText(phoneme);
    if (!m_scoreColors) return;
    if (auto color = m_scoreColors->ColorOf(score); color && background) background->SetColor(*color);
}

} // namespace Quillane
