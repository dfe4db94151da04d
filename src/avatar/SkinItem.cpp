/*
 * Hands the piece to the current avatar's skin, and does nothing when either is missing.
 */
#include "avatar/SkinItem.h"

#include "avatar/AvatarSkin.h"
#include "avatar/PlayerAvatar.h"

namespace Quillane {

void SkinItem::Apply() const {
    PlayerAvatar* avatar = PlayerAvatar::Current();
    if (AvatarSkin* skin = avatar ? avatar->skin.get() : nullptr) skin->Apply(*this, true, true);
}

} // namespace Quillane
