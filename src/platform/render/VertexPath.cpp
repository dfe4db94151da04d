/*
 * Turns Bézier anchors into evenly spaced vertices and answers position queries on them.
 * FromAnchors does all the building: it samples the curves densely, walks the samples to place the
 * vertices, then fills the running distances, length and bounds, which nothing here changes
 * afterwards. The queries look up or project onto the straight segments between vertices. A closed
 * path does not store its start twice, so its last segment exists only through NextIndex and
 * DistanceAt.
 */
#include "platform/render/VertexPath.h"

#include <algorithm>
#include <cmath>

namespace Quillane {

namespace {

constexpr int CurveSteps = 48; // dense samples per Bézier segment, walked to place the even vertices

Vector2 Cubic(Vector2 a, Vector2 b, Vector2 c, Vector2 d, float t) {
    const float u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

// Gives the fractional part for negative input too: -0.25 becomes 0.75. Exactly 1 becomes 0, the
// start of the loop.
float Wrap01(float t) {
    return t - std::floor(t);
}

} // namespace

VertexPath VertexPath::FromAnchors(const std::vector<Anchor>& anchors, bool closed, float spacing) {
    VertexPath path;
    path._closed = closed;
    if (anchors.size() < 2) return path;
    // Keeps a zero or negative spacing from reaching the division below.
    spacing = std::max(spacing, 0.01f);

    std::vector<Vector2> dense{anchors[0].point};
    // A closed path has one more curve, from the last anchor back to the first; the modulo below
    // finds its end.
    const std::size_t curves = closed ? anchors.size() : anchors.size() - 1;
    for (std::size_t i = 0; i < curves; ++i) {
        const Anchor& from = anchors[i];
        const Vector2 to = anchors[(i + 1) % anchors.size()].point;
        for (int k = 1; k <= CurveSteps; ++k)
            dense.push_back(
                Cubic(from.point, from.control1, from.control2, to, static_cast<float>(k) / CurveSteps));
    }

    // Even vertices along the dense line: one every `spacing`, then the end (an open path) or the
    // way back to the start (a closed one: its first vertex ends it, not a copy).
    float total = 0;
    for (std::size_t i = 1; i < dense.size(); ++i)
        total += Vector2::Distance(dense[i - 1], dense[i]);
    // The spacing is adjusted so that a whole number of equal steps fits. A length of 10 with
    // spacing 3 gives 3 steps of 3.33: an open path gets 4 vertices, a closed one 3 and a closing
    // stretch. The minimum of 1 keeps the division valid for very short paths.
    const int steps = std::max(1, static_cast<int>(std::round(total / spacing)));
    const float step = total / steps;
    path._vertices.push_back(dense[0]);
    float walked = 0, next = step;
    for (std::size_t i = 1; i < dense.size() && static_cast<int>(path._vertices.size()) < steps; ++i) {
        const float piece = Vector2::Distance(dense[i - 1], dense[i]);
        // One dense piece can hold several vertices when the spacing is small, hence a loop.
        // Skipping pieces of zero length avoids dividing by zero.
        while (piece > 0 && walked + piece >= next && static_cast<int>(path._vertices.size()) < steps) {
            path._vertices.push_back(Vector2::Lerp(dense[i - 1], dense[i], (next - walked) / piece));
            next += step;
        }
        walked += piece;
    }
    // The exact end point is added rather than walked to, so rounding in the sums cannot miss it.
    if (!closed) path._vertices.push_back(dense.back());

    // Distances are measured between the kept vertices, not along the dense samples, so they match
    // the straight segments that the queries interpolate on.
    path._cumulative.assign(path._vertices.size(), 0);
    for (std::size_t i = 1; i < path._vertices.size(); ++i)
        path._cumulative[i] =
            path._cumulative[i - 1] + Vector2::Distance(path._vertices[i - 1], path._vertices[i]);
    path._length = path._cumulative.back() +
                   (closed ? Vector2::Distance(path._vertices.back(), path._vertices.front()) : 0.0f);

    Vector2 low = path._vertices[0], high = low;
    // The dense samples are used because a curve can bulge beyond the line between two kept
    // vertices.
    for (Vector2 v : dense) {
        low = {std::min(low.x, v.x), std::min(low.y, v.y)};
        high = {std::max(high.x, v.x), std::max(high.y, v.y)};
    }
    path._bounds = {low.x, low.y, high.x - low.x, high.y - low.y};
    return path;
}

// On an open path the last vertex yields an index past the end, so callers must stop one vertex
// earlier.
int VertexPath::NextIndex(int i) const {
    return _closed && i + 1 >= NumPoints() ? 0 : i + 1;
}

// Meant for the end of a segment: index 0 of a loop gives the full length. Segment starts read
// _cumulative directly, where vertex 0 is at 0.
float VertexPath::DistanceAt(int index) const {
    return index == 0 && _closed ? _length : _cumulative[static_cast<std::size_t>(index)];
}

VertexPath::Between VertexPath::CalculatePercentOnPathData(float t) const {
    const int n = NumPoints();
    if (n < 2 || _length <= 0) return {};
    t = _closed ? Wrap01(t) : std::clamp(t, 0.0f, 1.0f);
    const float d = t * _length;
    // The last vertex at or before d; a closed path's closing stretch lies past the last vertex.
    const auto at = std::upper_bound(_cumulative.begin(), _cumulative.end(), d);
    int previous = static_cast<int>(at - _cumulative.begin()) - 1;
    // At t = 1 on an open path the search lands on the last vertex, so it is pulled back to the
    // last segment, with a percent of 1. On a loop with vertices at 0, 10, 20 and 30 and length
    // 40, t = 0.9 gives d = 36: previous 3, next 0, percent 0.6.
    previous = std::clamp(previous, 0, _closed ? n - 1 : n - 2);
    const int next = NextIndex(previous);
    const float from = _cumulative[static_cast<std::size_t>(previous)], to = DistanceAt(next);
    const float percent = to > from ? std::clamp((d - from) / (to - from), 0.0f, 1.0f) : 0.0f;
    return {previous, next, percent};
}

Vector2 VertexPath::GetPointAtTime(float t) const {
    if (_vertices.empty()) return {};
    const Between b = CalculatePercentOnPathData(t);
    return Vector2::Lerp(_vertices[static_cast<std::size_t>(b.previousIndex)],
                         _vertices[static_cast<std::size_t>(b.nextIndex)], b.percentBetweenIndices);
}

Vector2 VertexPath::GetPointAtDistance(float distance) const {
    return GetPointAtTime(_length > 0 ? distance / _length : 0);
}

std::optional<VertexPath::ClosestPoint> VertexPath::ClosestPointInWindow(Vector2 p, int minId,
                                                                         int maxId) const {
    std::optional<ClosestPoint> best;
    const int n = NumPoints();
    // minId 2 and maxId 5 test the segments starting at 2, 3 and 4. The window is cut to the path
    // and does not wrap, even on a loop.
    for (int i = std::max(0, minId); i < maxId && i < n; ++i) {
        if (!_closed && i + 1 >= n) break;
        const int j = NextIndex(i);
        const Vector2 a = _vertices[static_cast<std::size_t>(i)], b = _vertices[static_cast<std::size_t>(j)];
        const Vector2 ab = b - a;
        const float lengthSquared = Vector2::Dot(ab, ab);
        // Projects p onto the segment and clamps to its ends. From (0, 0) to (10, 0), p = (4, 3)
        // gives 40 / 100 = 0.4, so the closest point is (4, 0) at distance 3.
        const float t =
            lengthSquared > 0 ? std::clamp(Vector2::Dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0;
        const Vector2 q = a + ab * t;
        const float distance = Vector2::Distance(p, q);
        // On a tie the earlier segment is kept.
        if (best && distance >= best->distance) continue;
        const float along = Mathf::Lerp(_cumulative[static_cast<std::size_t>(i)], DistanceAt(j), t);
        best = ClosestPoint{q, {i, j, t}, distance, along};
    }
    return best;
}

} // namespace Quillane
