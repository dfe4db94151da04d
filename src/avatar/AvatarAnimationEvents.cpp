/*
 * Passes a state name on to the current player avatar, if there is one.
 */
#include "avatar/AvatarAnimationEvents.h"

#include "avatar/PlayerAvatar.h"

namespace Quillane {

void AvatarAnimationEvents::PlayAvatarAnimation(std::string_view state) {
    if (PlayerAvatar* avatar = PlayerAvatar::Current()) avatar->PlayAnimation(state);
}

} // namespace Quillane
