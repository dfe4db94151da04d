#pragma once

#include "common/TitleFont.h"
#include "svgrender/SvgRaster.h"

#include <cairo.h>
#include <string>

namespace Quillane::Tools {

// The splash: on the cream background Fenouil pops up and waves, and the title's letters bounce in one by
// one.
class SplashAnimation {
public:
    SplashAnimation(const SvgRaster& mascot, const TitleFont& font, int width, int height);

    double DurationSeconds() const { return 2.5; }
    void Draw(cairo_t* cairo, double t) const;

private:
    void DrawConfetti(cairo_t* cairo, double t) const;
    void DrawMascot(cairo_t* cairo, double t) const;
    void DrawTitle(cairo_t* cairo, double t) const;
    // Draws one layer of the mascot turned by angle (degrees) around a point of the document.
    void DrawTurnedLayer(cairo_t* cairo, const std::string& id, double pivotX, double pivotY,
                         double angle) const;

    const SvgRaster& _mascot;
    const TitleFont& _font;
    int _width;
    int _height;
};

} // namespace Quillane::Tools
