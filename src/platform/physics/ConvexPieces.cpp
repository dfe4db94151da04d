/*
 * Turns an outline into convex, counter-clockwise pieces. ConvexPieces drops degenerate input,
 * makes the winding counter-clockwise, then returns the outline whole if it is convex and small
 * enough, or hands it to EarClip. The order matters: IsConvex, InsideTriangle and the ear test
 * read a positive cross product as a left turn, so they hold only after the reversal.
 */
#include "platform/physics/ConvexPieces.h"

#include <algorithm>
#include <cmath>

namespace Quillane {

namespace {

constexpr int MaxPolygonPoints = 8; // Box2D's b2_maxPolygonVertices
constexpr float AreaEpsilon = 1e-7f;

float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, positive for counter-clockwise: the square (0,0) (1,0) (1,1) (0,1) sums to 2, so
// its area is 1.
float SignedArea(const std::vector<Vector2>& p) {
    float twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector2 a = p[i];
        const Vector2 b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

// Counter-clockwise polygon: convex when no turn goes clockwise.
bool IsConvex(const std::vector<Vector2>& p) {
    for (std::size_t i = 0; i < p.size(); ++i)
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < -AreaEpsilon) return false;
    return true;
}

bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// A corner is an ear when it turns left by more than the epsilon and no other vertex lies in its
// triangle. Five points give two ears plus the remaining three points, 3 triangles.
std::vector<std::vector<Vector2>> EarClip(std::vector<Vector2> p) {
    std::vector<std::vector<Vector2>> triangles;
    // Each pass removes one ear; a self-crossing outline may have none left: stop there.
    while (p.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < p.size() && !clipped; ++i) {
            const Vector2 a = p[(i + p.size() - 1) % p.size()];
            const Vector2 b = p[i];
            const Vector2 c = p[(i + 1) % p.size()];
            if (Cross(a, b, c) <= AreaEpsilon) continue;
            const bool blocked = std::any_of(p.begin(), p.end(), [&](Vector2 q) {
                // Compared by value, so a second vertex at a corner's position does not block the
                // ear.
                return q != a && q != b && q != c && InsideTriangle(q, a, b, c);
            });
            if (blocked) continue;
            triangles.push_back({a, b, c});
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) break;
    }
    if (p.size() == 3 && std::fabs(SignedArea(p)) > AreaEpsilon) triangles.push_back(p);
    return triangles;
}

} // namespace

std::vector<std::vector<Vector2>> ConvexPieces(std::vector<Vector2> polygon) {
    if (polygon.size() < 3) return {};
    const float area = SignedArea(polygon);
    if (std::fabs(area) <= AreaEpsilon) return {};
    if (area < 0) std::reverse(polygon.begin(), polygon.end());
    if (polygon.size() <= MaxPolygonPoints && IsConvex(polygon)) return {polygon};
    return EarClip(std::move(polygon));
}

} // namespace Quillane
