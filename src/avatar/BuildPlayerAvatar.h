#pragma once

#include "avatar/PlayerAvatarSettings.h"

namespace Quillane {

class PlayerAvatar;
class Scene;

// The child's avatar, dressed as the current profile wears it, placed in `scene`: its skeleton and
// face, animator and animation queue, voice, body and collider, touch handling, puff and splash
// particles. It becomes PlayerAvatar::Current when it wakes.
PlayerAvatar& BuildPlayerAvatar(Scene& scene, const PlayerAvatarSettings& settings = {});

} // namespace Quillane
