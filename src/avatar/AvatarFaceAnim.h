#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"

#include <vector>

namespace Quillane {

// The avatar's face: animations set the indices (floats "leftEye", "rightEye", "mouth"), and each
// frame, after the animators ran, the eye and mouth renderers show the sprites those indices name.
class AvatarFaceAnim : public Component {
public:
    float leftEye = 0;
    float rightEye = 0;
    float mouth = 0;
    Ref<SpriteRenderer> mouthSpriteRenderer;
    std::vector<Sprite> mouthSprites;
    Ref<SpriteRenderer> leftEyeSpriteRenderer;
    Ref<SpriteRenderer> rightEyeSpriteRenderer;
    std::vector<Sprite> eyeSprites;

    // The animated floats, once for the process.
    static void RegisterAnimatedFloats();

protected:
    void LateUpdate() override;
};

} // namespace Quillane
