/*
 * Fills the label on waking from the key already stored.
 */
#include "app/SerializedLocalizedTextSetter.h"

namespace Quillane {

void SerializedLocalizedTextSetter::Awake() {
    // Must come first: it finds the label SetText writes to.
    LocalizedTextSetterBase::Awake();
    SetText();
}

} // namespace Quillane
