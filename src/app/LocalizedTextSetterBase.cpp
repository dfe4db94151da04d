/*
 * Looks up the text for the key a derived setter supplies and moves it into the label.
 */
#include "app/LocalizedTextSetterBase.h"

#include "app/Localization.h"
#include "platform/gui/Text.h"

namespace Quillane {

void LocalizedTextSetterBase::Awake() {
    // A label assigned beforehand is kept.
    if (!text) text = GetComponent<Text>();
}

void LocalizedTextSetterBase::SetText() {
    auto content = Localization::GetTextContent(GetLocalizationKey());
    if (content && text) text->SetText(std::move(*content));
}

} // namespace Quillane
