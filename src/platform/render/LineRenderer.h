#pragma once

#include <algorithm>
#include <vector>

#include "platform/render/Renderer.h"

namespace Quillane {

// A polyline in the world with a width and a colour at each point (a traced letter's stroke, a
// trail). Widths are in world units; without per-point values they go from startWidth to endWidth
// (and the colours from startColor to endColor) along the points.
class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(_positions.size()); }
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    const std::vector<Vector3>& positions() const { return _positions; }
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }

    // Points in world space (true) or in this transform's space (false).
    bool useWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    float startWidth() const { return _startWidth; }
    float endWidth() const { return _endWidth; }
    void SetWidth(float start, float end) { _startWidth = start, _endWidth = end; }
    // One width per point (empty: the start/end ramp).
    void SetWidths(std::vector<float> widths) { _widths = std::move(widths); }
    Color startColor() const { return _startColor; }
    Color endColor() const { return _endColor; }
    void SetColors(Color start, Color end) { _startColor = start, _endColor = end; }
    // One colour per point (empty: the start/end ramp).
    void SetPointColors(std::vector<Color> colors) { _colors = std::move(colors); }
    // Round ends and joints (a child's stroke); square otherwise.
    bool round() const { return _round; }
    void SetRound(bool round) { _round = round; }

    float WidthAt(int index) const;
    Color ColorAt(int index) const;

    // Only the points from `first` on are drawn (0, the default: all of them; the closing segment of a
    // loop only then): the part before is drawn elsewhere, as in a picture that keeps it.
    int firstDrawnPoint() const { return _firstDrawnPoint; }
    void SetFirstDrawnPoint(int first) { _firstDrawnPoint = std::max(0, first); }

    void Draw(RenderContext& context, const CameraView& view) override;
    // The segments between points first..last (within the points) and, when round, their joints: the
    // same pixels as that part of the whole line.
    void DrawPoints(RenderContext& context, const CameraView& view, int first, int last) const;

private:
    std::vector<Vector3> _positions;
    std::vector<float> _widths;
    std::vector<Color> _colors;
    bool _useWorldSpace = true;
    bool _loop = false;
    bool _round = false;
    int _firstDrawnPoint = 0;
    float _startWidth = 0.1f;
    float _endWidth = 0.1f;
    Color _startColor = Color::White;
    Color _endColor = Color::White;
};

} // namespace Quillane
