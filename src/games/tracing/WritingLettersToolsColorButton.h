#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class SpriteRenderer;
class WorldButton;

// One ink of the tools panel: a dot of the ink, and a mark shown while it is the chosen one.
class WritingLettersToolsColorButton : public Component {
public:
    struct ColorData {
        Color backgroundColor; // the ink offered
        Color selectedColor;   // the selection mark
    };

    Ref<SpriteRenderer> m_background;
    Ref<SpriteRenderer> m_selected;
    ColorData _data;
    Ref<WorldButton> Button;

    void Show(); // each picture in its colour
    void SetSelected(bool selected);
};

} // namespace Quillane
