#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <vector>

namespace Quillane {

// A curve of cubic Bézier segments sampled into vertices evenly spaced along its length: what a traced
// stroke is followed on. Each anchor carries the two control points of the curve to the next anchor;
// an open path ignores the last anchor's, a closed one curves back to the first anchor with them.
class VertexPath {
public:
    struct Anchor {
        Vector2 point;
        Vector2 control1;
        Vector2 control2;
    };
    // Where a fraction of the length falls: between two vertices, and how far between them.
    struct Between {
        int previousIndex = 0;
        int nextIndex = 0;
        float percentBetweenIndices = 0;
    };
    struct ClosestPoint {
        Vector2 point;
        Between between;
        float distance = 0;          // from the point looked for
        float distanceAlongPath = 0; // from the path's start
    };

    VertexPath() = default;
    // Vertices about `spacing` apart (the last step shorter); fewer than two anchors give an empty path.
    static VertexPath FromAnchors(const std::vector<Anchor>& anchors, bool closed, float spacing = 2);

    const std::vector<Vector2>& vertices() const { return _vertices; }
    int NumPoints() const { return static_cast<int>(_vertices.size()); }
    bool isClosedLoop() const { return _closed; }
    float length() const { return _length; }
    // Distance along the path at each vertex (0 at the first).
    const std::vector<float>& cumulativeLengthAtEachVertex() const { return _cumulative; }
    Rect bounds() const { return _bounds; }

    // Beyond the length an open path stops at its end; a closed one wraps round.
    Vector2 GetPointAtDistance(float distance) const;
    Vector2 GetPointAtTime(float t) const;
    Between CalculatePercentOnPathData(float t) const;
    // The closest point to `p` on the segments from vertex minId up to maxId (each vertex i in the
    // window with the next one); nothing when the window holds no segment.
    std::optional<ClosestPoint> ClosestPointInWindow(Vector2 p, int minId, int maxId) const;

private:
    int NextIndex(int i) const;
    float DistanceAt(int index) const; // the closing vertex of a loop counts the whole length

    std::vector<Vector2> _vertices;
    std::vector<float> _cumulative;
    float _length = 0;
    bool _closed = false;
    Rect _bounds;
};

} // namespace Quillane
