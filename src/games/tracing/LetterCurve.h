#pragma once

#include "platform/render/VertexPath.h"

namespace Quillane {

struct LetterPath;

// A stroke of a letter as the curve a child traces: its segments' points times the letter's scale.
VertexPath LetterCurve(const LetterPath& stroke, float scale);

} // namespace Quillane
