/*
 * Paints the guides first, then the joining lines, then the dots, so the data lies on top. Lines
 * and dots both take their places from PointOf, and the guides use the same dotRadius inset, so
 * the lowest and highest guide match minValue and maxValue.
 */
#include "ui/LineChart.h"

#include "platform/gui/GuiPainter.h"
#include "platform/gui/RectTransform.h"
#include "ui/ChartShapes.h"

#include <algorithm>

namespace Quillane {

Vector2 LineChart::PointOf(std::size_t i) const {
    const Rect area = rectTransform().rect();
    const float inset = dotRadius;
    // A lone value stands in the middle, which also avoids dividing by zero. Three values on a
    // width of 216 with radius 8 stand at 8, 108 and 208 from the left.
    const float x = _values.size() < 2 ? area.x + area.width / 2
                                       : area.x + inset +
                                             (area.width - 2 * inset) * static_cast<float>(i) /
                                                 static_cast<float>(_values.size() - 1);
    const float span = maxValue - minValue;
    // A range that is empty or reversed gives no scale, so its values sit at half height.
    const float share = span > 0 ? std::clamp((_values[i] - minValue) / span, 0.0f, 1.0f) : 0.5f;
    return {x, area.y + inset + (area.height - 2 * inset) * share};
}

void LineChart::Draw(GuiPainter& painter) {
    const Rect area = rectTransform().rect();
    // Fewer than two guides draw none, as the spacing divides by guides - 1.
    for (int g = 0; g < guides && guides > 1; ++g) {
        const float y =
            area.y + dotRadius +
            (area.height - 2 * dotRadius) * static_cast<float>(g) / static_cast<float>(guides - 1);
        painter.DrawRect(rectTransform(), {area.x, y - 1, area.width, 2}, nullptr, {0, 0, 1, 1}, guideColor);
    }
    const Color color = drawColor();
    for (std::size_t i = 1; i < _values.size(); ++i)
        ChartShapes::Line(painter, rectTransform(), PointOf(i - 1), PointOf(i), lineWidth, color);
    for (std::size_t i = 0; i < _values.size(); ++i)
        ChartShapes::Dot(painter, rectTransform(), PointOf(i), dotRadius, color);
}

} // namespace Quillane
