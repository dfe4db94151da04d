/*
 * Records whether a starting level is chosen and switches its mark to match.
 */
#include "screens/EditProfileMetaLevelButton.h"

#include "platform/core/GameObject.h"

namespace Quillane {

void EditProfileMetaLevelButton::SetSelected(bool selected) {
    _selected = selected;
    if (mark) mark->SetActive(selected);
}

} // namespace Quillane
