/*
 * Splits the menu by GuestMode: the guest elements and freeLayout follow the flag, subLayout takes
 * its opposite, and null references are skipped.
 */
#include "menus/OverlayMenuContent.h"

#include "backend/Account.h"
#include "platform/core/GameObject.h"

namespace Quillane {

void OverlayMenuContent::Refresh() {
    const bool guest = Account::Singleton().GuestMode;
    for (const Ref<GameObject>& element : guestModeOnlyElements)
        if (element) element->SetActive(guest);
    if (freeLayout) freeLayout->SetActive(guest);
    if (subLayout) subLayout->SetActive(!guest);
}

} // namespace Quillane
