#pragma once

#include "games/paint/ETools.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class MovePaintTool;

// A tool button (big brush, little brush, pencil, eraser): the tool it stands for and its slide.
class PaintTool : public Component {
public:
    ETools tool = ETools::None;
    Ref<MovePaintTool> _movePaintTool;
};

} // namespace Quillane
