#pragma once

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

    void Draw(RenderContext& context, const CameraView& view) override;

private:
    std::vector<Vector3> _positions;
    std::vector<float> _widths;
    std::vector<Color> _colors;
    bool _useWorldSpace = true;
    bool _loop = false;
    bool _round = false;
    float _startWidth = 0.1f;
    float _endWidth = 0.1f;
    Color _startColor = Color::White;
    Color _endColor = Color::White;
};

} // namespace Quillane
