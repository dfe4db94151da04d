#pragma once

#include "platform/core/Math.h"
#include "platform/gui/RectTransform.h"

namespace Quillane {

class Camera;

// Sizing and visibility helpers on a GUI rectangle.
namespace RectTransformExtensions {

// Width = height × aspect, with the current anchors.
void HeightControlsWidth(RectTransform& rect, float aspect);
// Height = width ÷ aspect (a non-positive aspect changes nothing).
void WidthControlsHeight(RectTransform& rect, float aspect);
// Anchors to the parent's corners at its centre with the given aspect: inside the parent, or covering
// it with `envelope`.
void FitInParent(RectTransform& rect, float aspect, bool envelope);
// The parent's size when the parent is a GUI rectangle, else (0, 0).
Vector2 GetParentSize(const RectTransform& rect);
// The size delta that gives `size` on that axis with the current anchors.
float GetSizeDeltaToProduceSize(const RectTransform& rect, float size, RectTransform::Axis axis);
// How many of the four corners lie on the screen; through the camera when one is given, else the
// corners are taken as screen points already (a screen-space canvas).
int CountCornersVisibleFrom(RectTransform& rect, const Camera* camera);
bool IsFullyVisibleFrom(RectTransform& rect, const Camera* camera);
bool IsVisibleFrom(RectTransform& rect, const Camera* camera);

} // namespace RectTransformExtensions
} // namespace Quillane
