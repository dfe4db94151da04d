#pragma once

#include "platform/gui/Graphic.h"

#include <vector>

namespace Quillane {

// Bars side by side over a light baseline, each value against maxValue (a value above it fills the
// height), in its own colour. A bar of 0 shows as a small stub, so a day without play still reads as
// a day.
class BarChart : public Graphic {
public:
    struct Bar {
        float value = 0;
        Color color = Color::White;
    };

    void SetBars(std::vector<Bar> bars) { _bars = std::move(bars); }
    const std::vector<Bar>& bars() const { return _bars; }

    float maxValue = 1;
    float gap = 0.3f; // part of each bar's slot left empty
    float radius = 8;
    float stub = 3;
    Color baseline = Color{0.12f, 0.14f, 0.25f, 0.15f};

    void Draw(GuiPainter& painter) override;

private:
    std::vector<Bar> _bars;
};

} // namespace Quillane
