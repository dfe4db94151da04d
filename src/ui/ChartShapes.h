#pragma once

#include "platform/core/Math.h"

#include <vector>

namespace Quillane {

class GuiPainter;
class RectTransform;

// The charts' shapes in a RectTransform's local units (y up): bars with rounded tops, round dots and
// thick lines, as triangles of one colour.
namespace ChartShapes {

// A bar standing on its rectangle's bottom edge, its top corners rounded by up to `radius`.
void Bar(GuiPainter& painter, RectTransform& space, const Rect& bar, float radius, Color color);
void Dot(GuiPainter& painter, RectTransform& space, Vector2 centre, float radius, Color color);
void Line(GuiPainter& painter, RectTransform& space, Vector2 from, Vector2 to, float width, Color color);

} // namespace ChartShapes
} // namespace Quillane
