#pragma once

#include "platform/gui/Graphic.h"

#include <vector>

namespace Quillane {

// Values evenly spaced from left to right, joined by a thick line with a dot on each, between minValue
// (the bottom) and maxValue (the top), over faint guide lines.
class LineChart : public Graphic {
public:
    void SetValues(std::vector<float> values) { _values = std::move(values); }
    const std::vector<float>& values() const { return _values; }

    float minValue = 0;
    float maxValue = 1;
    int guides = 4; // horizontal lines, bottom and top included
    float lineWidth = 5;
    float dotRadius = 8;
    Color guideColor = Color{0.12f, 0.14f, 0.25f, 0.12f};

    // Where value i stands in local units.
    Vector2 PointOf(std::size_t i) const;
    void Draw(GuiPainter& painter) override;

private:
    std::vector<float> _values;
};

} // namespace Quillane
