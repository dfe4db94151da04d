#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class SpriteRenderer;

// The marker of where the finger goes next: at a point of the letter, in the filled ink.
class WritingLettersCursor : public Component {
public:
    Ref<SpriteRenderer> _cursorImage;

    void MoveTo(Vector3 world);
    void SetColor(Color color);
};

} // namespace Quillane
