#pragma once

#include <boost/describe.hpp>

#include <vector>

namespace Quillane {

// A point of a letter's drawing space (y up).
struct LetterPoint {
    float x = 0;
    float y = 0;
};
BOOST_DESCRIBE_STRUCT(LetterPoint, (), (x, y))

// An anchor of a stroke (P0) and the two control points of the cubic curve to the next anchor.
struct Segment {
    LetterPoint P0;
    LetterPoint P1;
    LetterPoint P2;
};
BOOST_DESCRIBE_STRUCT(Segment, (), (P0, P1, P2))

// One stroke of a letter, traced in one go.
struct LetterPath {
    bool IsClosed = false;          // a loop, as in o: the last segment's controls lead back to the start
    bool InputNeedsRelease = false; // the finger is lifted before this stroke starts
    std::vector<Segment> Segments;
};
BOOST_DESCRIBE_STRUCT(LetterPath, (), (IsClosed, InputNeedsRelease, Segments))

} // namespace Quillane
