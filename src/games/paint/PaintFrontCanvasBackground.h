#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class GameObject;
class SceneArt;
class SpriteRenderer;
struct PaintData;

// The event background over the page: shown only for a Christmas level, whose picture fills the
// decoration's rectangle narrowed by the level's offset on each side.
class PaintFrontCanvasBackground : public Component {
public:
    struct ChristmasBackground {
        Ref<GameObject> _background; // shown for Christmas
        Ref<SpriteRenderer> _image;  // the decoration's picture
        float _decorationWidth = 17; // the decoration's rectangle (world units)
        float _decorationHeight = 10;
    };

    ChristmasBackground _christmasBackground;
    Ref<SceneArt> _art;

    void Setup(const PaintData* level);
};

} // namespace Quillane
