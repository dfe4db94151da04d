/*
 * Turns each segment of a stroke into one anchor, its three points multiplied by the scale, and
 * passes the stroke's closed flag on to the path.
 */
#include "games/tracing/LetterCurve.h"

#include "progression/WritingLettersData.h"

namespace Quillane {

VertexPath LetterCurve(const LetterPath& stroke, float scale) {
    std::vector<VertexPath::Anchor> anchors;
    for (const Segment& s : stroke.Segments)
        anchors.push_back({{s.P0.x * scale, s.P0.y * scale},
                           {s.P1.x * scale, s.P1.y * scale},
                           {s.P2.x * scale, s.P2.y * scale}});
    return VertexPath::FromAnchors(anchors, stroke.IsClosed);
}

} // namespace Quillane
