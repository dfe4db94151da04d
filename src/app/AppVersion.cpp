/*
 * Fills the version label once on Awake; a label assigned beforehand wins over the object's own.
 */
#include "app/AppVersion.h"

#include "platform/core/Application.h"
#include "platform/gui/Text.h"

namespace Quillane {

void AppVersion::Awake() {
    if (!text) text = GetComponent<Text>();
    if (text) text->SetText("v." + std::string(Application::version()));
}

} // namespace Quillane
