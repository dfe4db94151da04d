#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/VertexPath.h"

namespace Quillane {

class LineRenderer;
class Transform;

// One stroke of the letter: its curve (in the letter's space) and its line, traced part in the filled
// ink, the rest in the not-filled one, an open stroke's ends tapered.
class WritingLettersLineDisplay : public Component {
public:
    float PointsByUnit = 1;
    int RoundedEdgePointsCount = 5;
    float _width = 0.5f; // world units
    Ref<LineRenderer> _line;
    Ref<Transform> _space; // the letter's space, in which the curve lies
    Color FilledColor;
    Color NotFilledColor;
    bool InputNeedsRelease = false;

    void SetPath(VertexPath path) { _path = std::move(path); }
    const VertexPath& path() const { return _path; }
    // The curve's point in the world.
    Vector3 WorldPoint(Vector2 local) const;

    // Lays the line's points and widths along the curve, then paints it.
    void Draw();
    void SetFillAmount(float fill);
    float fillAmount() const { return _fillAmount; }
    void Repaint();
    void BringToFront(int order);

private:
    VertexPath _path;
    float _fillAmount = 0;
};

} // namespace Quillane
