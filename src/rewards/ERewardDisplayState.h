#pragma once

namespace Quillane {

// What the reward overlay shows: nothing, the cheering avatar, the items won full screen, or the star
// row docked over the hub.
enum class ERewardDisplayState { Hidden = 0, FullScreenAvatar = 1, FullScreenItems = 2, DockedStars = 3 };

} // namespace Quillane
