#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Quillane {

// A tool or ink button that slides out (and may change size) while it is the chosen one.
class MovePaintTool : public Component {
public:
    Vector2 SelectedPosition;
    bool isSelected = false;
    bool startSelected = false;
    bool shouldScale = false;
    float m_ScaleCoef = 1.3f;
    Vector2 UnselectedPosition;
    float _difX = 0;
    float _difY = 0;

    // Selects a deselected button, deselects a selected one.
    void Toggle();

protected:
    void Start() override;
};

} // namespace Quillane
