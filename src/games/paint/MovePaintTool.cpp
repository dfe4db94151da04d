/*
 * Slides a button between two places by adding or subtracting one fixed offset, measured at start
 * from where the button then stands.
 */
#include "games/paint/MovePaintTool.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Quillane {

void MovePaintTool::Start() {
    const Vector3 at = transform().localPosition();
    UnselectedPosition = {at.x, at.y};
    _difX = SelectedPosition.x - UnselectedPosition.x;
    _difY = SelectedPosition.y - UnselectedPosition.y;
    if (startSelected && !isSelected) Toggle();
}

void MovePaintTool::Toggle() {
    isSelected = !isSelected;
    const float sign = isSelected ? 1.0f : -1.0f;
    const Vector3 at = transform().localPosition();
    // The move is relative: an offset of 0.5 is added on selecting and taken away on deselecting.
    transform().SetLocalPosition({at.x + sign * _difX, at.y + sign * _difY, at.z});
    if (!shouldScale) return;
    const Vector3 scale = transform().localScale();
    // A selected button shrinks to 1/1.3, about 0.77; deselecting multiplies by 1.3 again.
    const float factor = isSelected ? 1 / m_ScaleCoef : m_ScaleCoef;
    transform().SetLocalScale({scale.x * factor, scale.y * factor, scale.z});
}

} // namespace Quillane
