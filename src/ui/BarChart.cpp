/*
 * Splits the rectangle into equal slots and hands ChartShapes one centred bar per value. The
 * baseline is painted first, just below the bottom edge, so a chart without bars still shows it.
 */
#include "ui/BarChart.h"

#include "platform/gui/GuiPainter.h"
#include "platform/gui/RectTransform.h"
#include "ui/ChartShapes.h"

#include <algorithm>

namespace Quillane {

void BarChart::Draw(GuiPainter& painter) {
    const Rect area = rectTransform().rect();
    painter.DrawRect(rectTransform(), {area.x, area.y - 2, area.width, 2}, nullptr, {0, 0, 1, 1}, baseline);
    if (_bars.empty() || maxValue <= 0) return;
    const float slot = area.width / static_cast<float>(_bars.size());
    const float width = slot * (1 - gap);
    for (std::size_t i = 0; i < _bars.size(); ++i) {
        const float share = std::clamp(_bars[i].value / maxValue, 0.0f, 1.0f);
        const float height = std::max(share * area.height, stub);
        // Four bars on a width of 400 with gap 0.3 have slots of 100 and widths of 70, each inset
        // by 15.
        const Rect bar{area.x + slot * static_cast<float>(i) + (slot - width) / 2, area.y, width, height};
        ChartShapes::Bar(painter, rectTransform(), bar, radius, _bars[i].color * tint());
    }
}

} // namespace Quillane
