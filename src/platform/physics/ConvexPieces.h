#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace Quillane {

// Splits a simple polygon (either winding) into convex pieces Box2D can take: the polygon itself
// when it is convex with at most 8 points, else triangles by ear clipping. Fewer than 3 points, or
// no area, give nothing.
std::vector<std::vector<Vector2>> ConvexPieces(std::vector<Vector2> polygon);

} // namespace Quillane
