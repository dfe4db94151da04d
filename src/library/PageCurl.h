#pragma once

#include "platform/core/Math.h"

#include <vector>

namespace Quillane {

// A convex piece of a page: its corners (book-local units, y up), the texture coordinates of the
// picture shown there (0..1, y down) and an opacity per corner (for shadows).
struct CurlPolygon {
    std::vector<Vector2> points;
    std::vector<Vector2> uv;
    std::vector<float> alpha;

    bool empty() const { return points.size() < 3; }
    float Area() const;
};

// The geometry of a page being turned in a flat book: the turning page is folded along the line
// halfway between its lifted bottom corner's rest place and where the corner is now. The part past
// the fold is lifted off and lies mirrored across the fold, showing the sheet's other side; the
// page beneath shows where it was lifted from. Pure arithmetic, for the FlipBook to draw.
class PageCurl {
public:
    enum class Turn { Next, Previous }; // the right page to the left, or the left page to the right

    struct Shape {
        CurlPolygon flat;      // the part of the turning page still lying (its front texture)
        CurlPolygon beneath;   // the page underneath, where it shows (its own texture)
        CurlPolygon lifted;    // the folded part, mirrored (the other side's texture)
        CurlPolygon shadow;    // darkening of the page underneath along the fold
        CurlPolygon foldShade; // darkening of the lifted part along the fold
    };

    PageCurl(Rect leftPage, Rect rightPage) : _left(leftPage), _right(rightPage) {}

    Vector2 RestCorner(Turn turn) const;    // the turning page's outer bottom corner
    Vector2 LandingCorner(Turn turn) const; // where it lies once the page is turned
    // The corner moved as far as a sheet held at the spine lets it go.
    Vector2 Constrain(Turn turn, Vector2 corner) const;
    // The corner along an animated turn, t from 0 (lying) to 1 (turned), on a low arc.
    Vector2 CornerAt(Turn turn, float t) const;
    Shape Compute(Turn turn, Vector2 corner) const;

    // How much of the fold's width the shadows cover, at most.
    static constexpr float SHADOW_SHARE = 0.22f;

private:
    const Rect& Turning(Turn turn) const { return turn == Turn::Next ? _right : _left; }

    Rect _left;
    Rect _right;
};

} // namespace Quillane
