#pragma once

#include "platform/core/Math.h"

#include <string>

namespace Quillane {

class Button;
class RawImage;
class RectTransform;
class Texture;
class Text;
class Transform;

// Building blocks of the library's screens over the shell's (reference-canvas units from the
// parent's centre).
namespace LibraryUi {

// A picture box for a cover, paper-coloured until the picture arrives.
RawImage& CreateCover(Transform& parent, std::string name, Vector2 position, Vector2 box);
// The cover keeps its proportions within the box it was made with.
void FitCover(RawImage& cover, Vector2 box, const Texture& texture);
Text& CreateText(Transform& parent, std::string name, std::string text, float size, Color color,
                 Vector2 position, Vector2 box, bool bold = false);
// A clipped viewport (the given rectangle) scrolling its content along one axis; returns the content,
// anchored at the viewport's left middle (horizontal) or top centre (vertical).
RectTransform& MakeScrolling(RectTransform& viewport, Vector2 contentSize, bool horizontal);
// A bar with a fill (its first child) growing from the left, and a text over it.
RectTransform& CreateProgressBar(Transform& parent, Vector2 position, Vector2 size, Color textColor);

} // namespace LibraryUi
} // namespace Quillane
