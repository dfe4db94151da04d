#pragma once

namespace Quillane {

// Surface of a collider: friction (0 = ice) and bounciness (0 = no bounce, 1 = full bounce).
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0;
};

} // namespace Quillane
