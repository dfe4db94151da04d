#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <optional>

namespace Quillane {

class Camera;
class QuadRenderer;

// A background that covers what the camera sees and follows it, its picture repeated across and
// sliding by a fraction of the camera's moves: far things move slower than the street.
class Parallax : public Component {
public:
    float OffsetMultiplier = 0.5f;
    Ref<Camera> camera;

    // The texture's repeats across: the screen's shape over the picture's, as a whole number.
    static float TilingX(float aspect, int textureWidth, int textureHeight);

protected:
    void LateUpdate() override;

private:
    std::optional<float> _lastCameraX;
};

} // namespace Quillane
