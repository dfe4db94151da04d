/*
 * Keeps the profile a slot stands for and refreshes its name labels and avatar picture each time
 * Show is called. A null profile is stored too, so an empty slot does not keep its previous child.
 */
#include "screens/SelectProfileItem.h"

#include "app/AvatarsList.h"
#include "app/ContentPicture.h"
#include "app/ShellUi.h"
#include "backend/Profile.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"

#include <algorithm>

namespace Quillane {

void SelectProfileItem::Show(const std::shared_ptr<Profile>& profile, const AvatarsList* avatars) {
    _profile = profile;
    gameObject().SetActive(profile != nullptr);
    if (!profile) return;
    for (const auto& label : nameLabels)
        if (label) label->SetText(profile->Name);
    if (icon && avatars && !avatars->avatars.empty()) {
        // Skins outside the list fall back to the nearest entry: with 5 avatars, skin 7 gives
        // index 4 and skin -1 gives 0. The empty list is excluded above because clamp needs its
        // upper bound not below 0.
        const auto last = static_cast<std::int32_t>(avatars->avatars.size()) - 1;
        const auto& choice =
            avatars->avatars[static_cast<std::size_t>(std::clamp(profile->Avatar.Skin, 0, last))];
        const float density = ShellUi::PixelDensity();
        const Rect r = icon->rectTransform().rect();
        icon->SetSprite(LoadContentPicture(choice.menuIcon, static_cast<int>(r.width * density),
                                           static_cast<int>(r.height * density)));
    }
}

} // namespace Quillane
