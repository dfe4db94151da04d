/*
 * Places the player's avatar beside an activity as a fixed figure and connects its good and bad
 * messages to SoundManager.
 */
#include "avatar/BuildPlayerAvatar.h"
#include "avatar/PlayerAvatar.h"
#include "games/framework/ActivityMascotLayout.h"
#include "games/framework/ActivitySceneParts.h"
#include "games/framework/LeftEdgeAnchor.h"
#include "games/framework/SoundManager.h"
#include "platform/core/GameObject.h"

namespace Quillane {

PlayerAvatar& BuildActivityMascot(Scene& scene, const ActivityMascotLayout& layout) {
    PlayerAvatarSettings settings;
    settings.x = layout.position.x;
    settings.y = layout.position.y;
    settings.scale = layout.scale;
    settings.enablePhysics = false; // it stands beside the activity; a tap runs the click action
    settings.draggable = false;
    PlayerAvatar& avatar = BuildPlayerAvatar(scene, settings);
    // From its first update the anchor replaces the x given in the settings; the y stays.
    avatar.gameObject().AddComponent<LeftEdgeAnchor>().margin = layout.leftMargin;
    AvatarAnimHandler& anim = *avatar.anim;
    // The clip is drawn at each call, not once here, so messages vary. Either callback returns
    // null when no clip of its kind was loaded.
    anim.goodMessages = [] { return SoundManager::Instance().GetRandomGoodMessage(); };
    anim.badMessages = [] { return SoundManager::Instance().GetRandomBadMessage(); };
    return avatar;
}

} // namespace Quillane
