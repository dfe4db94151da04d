/*
 * Puts the current child's name into the video's caption and shows it on the label when enabled.
 */
#include "reading/video/MessageVideoCanvas.h"

#include "progression/ProgressionAccount.h"

namespace Quillane {

std::string MessageVideoCanvas::Caption() const {
    std::string name = ProgressionAccount::Get().CurrentProfileName();
    if (name.empty()) name = _defaultFirstName;
    std::string caption = m_firstNameCaption;
    constexpr std::string_view field = "[FIRSTNAME]";
    // Searching resumes past the inserted name, so a name that itself contains [FIRSTNAME] cannot
    // loop forever.
    for (std::size_t at = caption.find(field); at != std::string::npos;
         at = caption.find(field, at + name.size()))
        caption.replace(at, field.size(), name);
    return caption;
}

void MessageVideoCanvas::OnEnable() {
    if (m_firstNameText) m_firstNameText->SetText(Caption());
}

} // namespace Quillane
