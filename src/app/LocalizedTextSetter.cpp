/*
 * Keeps a key given by code and has the base class write its text.
 */
#include "app/LocalizedTextSetter.h"

#include "platform/gui/Text.h"

namespace Quillane {

void LocalizedTextSetter::SetText(std::string key) {
    localizationKey = std::move(key);
    // Finds the label here as well, so the call does not depend on Awake having run.
    if (!text) text = GetComponent<Text>();
    SetText();
}

} // namespace Quillane
