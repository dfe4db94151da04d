#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

#include <functional>

namespace Quillane {

class Peapod;
class SpriteRenderer;
class TextMesh;

// The word written out on the pod once its slots are full.
class PeapodEndWordDisplay : public Component {
public:
    static constexpr float _sizeXFactor = 2.1f;

    Ref<Peapod> peapod;
    Ref<TextMesh> textMesh;
    Ref<SpriteRenderer> background; // its width is set
    // Draws the background at a size (local units), sharp and seamless; without it the renderer's
    // size is set (a sliced sprite).
    std::function<Sprite(Vector2 size)> backgroundForSize;

    void DisplayCompleteWord();
};

} // namespace Quillane
