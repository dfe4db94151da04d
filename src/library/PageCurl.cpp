/*
 * Works out the polygons of a turning page from the place of its dragged corner. A caller gets a
 * corner from CornerAt, or passes its own through Constrain, and gives it to Compute, which splits
 * the page at the fold, mirrors the part beyond it and adds shadow strips. Nothing is stored
 * between calls, so the same turn and corner give the same shape.
 */
#include "library/PageCurl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quillane {

namespace {

// Keeps the part of a convex polygon where Dot(p - origin, normal) <= limit (Sutherland–Hodgman).
std::vector<Vector2> ClipBelow(const std::vector<Vector2>& polygon, Vector2 origin, Vector2 normal,
                               float limit) {
    // Corners on the line are kept by the <= test, and the strict crossing tests don't add them
    // twice. Opposite signs also keep da - db from being zero: with da = -1 and db = 3 the cut is
    // a quarter of the way along the edge.
    std::vector<Vector2> out;
    const auto side = [&](Vector2 p) { return Vector2::Dot(p - origin, normal) - limit; };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float da = side(a), db = side(b);
        if (da <= 0) out.push_back(a);
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) out.push_back(a + (b - a) * (da / (da - db)));
    }
    return out;
}

std::vector<Vector2> Corners(const Rect& r) {
    return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
}

// Turns y over, because the page's y runs up and the texture's runs down. Mirroring u makes the
// sheet's other side read the right way round once the piece is reflected.
Vector2 UvOf(const Rect& page, Vector2 p, bool mirrored) {
    const float u = (p.x - page.x) / page.width;
    return {mirrored ? 1 - u : u, 1 - (p.y - page.y) / page.height};
}

CurlPolygon Textured(std::vector<Vector2> points, const Rect& page, bool mirrored) {
    CurlPolygon polygon;
    for (const Vector2& p : points) {
        polygon.uv.push_back(UvOf(page, p, mirrored));
        polygon.alpha.push_back(1);
    }
    polygon.points = std::move(points);
    return polygon;
}

// The normal must have unit length: a point 3 units past the line then moves back by 6 and lands 3
// units before it.
Vector2 Reflect(Vector2 p, Vector2 origin, Vector2 normal) {
    return p - normal * (2 * Vector2::Dot(p - origin, normal));
}

} // namespace

float CurlPolygon::Area() const {
    // Shoelace formula. The absolute value makes the winding irrelevant, which matters because
    // reflected pieces run the other way round.
    float twice = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2 a = points[i], b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

Vector2 PageCurl::RestCorner(Turn turn) const {
    const Rect& page = Turning(turn);
    return {turn == Turn::Next ? page.xMax() : page.xMin(), page.yMin()};
}

Vector2 PageCurl::LandingCorner(Turn turn) const {
    const Rect& page = Turning(turn);
    // One page width past the spine: for a right page from 0 to 550 the corner rests at 550 and
    // lands at -550.
    return {turn == Turn::Next ? page.xMin() - page.width : page.xMax() + page.width, page.yMin()};
}

Vector2 PageCurl::Constrain(Turn turn, Vector2 corner) const {
    const Rect& page = Turning(turn);
    const float spine = turn == Turn::Next ? page.xMin() : page.xMax();
    // The bottom corner stays within a page's width of the spine's foot, and the sheet's top
    // corner, held at the spine's head, within its diagonal.
    const Vector2 foot{spine, page.yMin()}, head{spine, page.yMax()};
    // Past a limit the corner is pulled straight back towards the point it is measured from. The
    // distance is then greater than the limit, so the division is never by zero.
    if (Vector2::Distance(corner, foot) > page.width) {
        const Vector2 away = corner - foot;
        corner = foot + away * (page.width / away.Magnitude());
    }
    const float diagonal = std::hypot(page.width, page.height);
    if (Vector2::Distance(corner, head) > diagonal) {
        const Vector2 away = corner - head;
        corner = head + away * (diagonal / away.Magnitude());
    }
    return corner;
}

Vector2 PageCurl::CornerAt(Turn turn, float t) const {
    const Vector2 from = RestCorner(turn), to = LandingCorner(turn);
    // The lift is zero at both ends and highest at t = 0.5, where a 620-high page gives about 112
    // units.
    const float lift = Turning(turn).height * 0.18f * std::sin(std::numbers::pi_v<float> * t);
    return Constrain(turn, from + (to - from) * t + Vector2{0, lift});
}

PageCurl::Shape PageCurl::Compute(Turn turn, Vector2 corner) const {
    Shape shape;
    const Rect& page = Turning(turn);
    const Vector2 rest = RestCorner(turn);
    const float reach = Vector2::Distance(rest, corner);
    // With the corner at rest there is no fold direction to divide out, so the whole page is flat
    // and the other pieces stay empty.
    if (reach < 1e-3f) {
        shape.flat = Textured(Corners(page), page, false);
        return shape;
    }
    // The fold: the line halfway between the rest corner and the corner, normal towards the rest.
    const Vector2 normal = (rest - corner) / reach;
    const Vector2 middle = (rest + corner) / 2;
    const std::vector<Vector2> whole = Corners(page);
    // The same line is clipped with opposite normals, so the flat and folded parts together make
    // up the page without a gap or overlap.
    shape.flat = Textured(ClipBelow(whole, middle, normal, 0), page, false);
    const std::vector<Vector2> folded = ClipBelow(whole, middle, -normal, 0);
    shape.beneath = Textured(folded, page, false);

    std::vector<Vector2> mirrored;
    for (const Vector2& p : folded)
        mirrored.push_back(Reflect(p, middle, normal));
    // Texture coordinates come from where the points lay before folding; only then are the
    // positions replaced. Both lists must keep the same order.
    shape.lifted = Textured(folded, page, true);
    shape.lifted.points = mirrored;

    // Shadows fade from the fold over a band that grows with the turn.
    const float band = std::min(reach / 2, page.width * SHADOW_SHARE);
    if (band > 0.5f) {
        const std::vector<Vector2> strip = ClipBelow(folded, middle, normal, band);
        for (const Vector2& p : strip) {
            // Depth is 0 at the fold and 1 at the band's far edge, so the shadow goes from 0.45 to
            // nothing. The same strip, reflected, shades the lifted part more lightly.
            const float depth = Vector2::Dot(p - middle, normal) / band;
            shape.shadow.points.push_back(p);
            shape.shadow.alpha.push_back(0.45f * std::clamp(1 - depth, 0.0f, 1.0f));
            shape.foldShade.points.push_back(Reflect(p, middle, normal));
            shape.foldShade.alpha.push_back(0.22f * std::clamp(1 - depth, 0.0f, 1.0f));
        }
        // The shadows have no picture, but blank coordinates keep the three lists of each polygon
        // equally long.
        shape.shadow.uv.assign(strip.size(), {});
        shape.foldShade.uv.assign(strip.size(), {});
    }
    return shape;
}

} // namespace Quillane
