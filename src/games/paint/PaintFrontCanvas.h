#pragma once

#include "games/paint/ETools.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <span>
#include <vector>

namespace Quillane {

class MovePaintTool;
class PaintTool;
class SpriteRenderer;

// The buttons over the page: the tools and the ink picker with its dot of the chosen ink.
class PaintFrontCanvas : public Component {
public:
    struct UIToolsContainer {
        Ref<PaintTool> _bigBrush;
        Ref<PaintTool> _littleBrush;
        Ref<PaintTool> _pencil;
        Ref<PaintTool> _eraser;
    };
    struct ColorPicker {
        Ref<SpriteRenderer> _colorDot;
        std::vector<Ref<MovePaintTool>> _colorButtons;
    };

    UIToolsContainer _uIToolsContainer;
    ColorPicker _colorPicker;

    // The dot shows `chosen`; exactly the button of `current` and the ink equal to `chosen` are slid out.
    void Refresh(ETools current, Color chosen, std::span<const Color> palette);
};

} // namespace Quillane
