#pragma once

#include "games/paint/ETools.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <array>
#include <memory>
#include <vector>

namespace Quillane {

class AudioSource;
class Camera;
class LineRenderer;
class PaintFrontCanvas;
class PaintFrontCanvasBackground;
class PaintStrokeCache;
class ParticleSystem;
class Transform;
struct PaintData;

// The drawing controller: the finger draws strokes on the page with the chosen tool and ink, each
// stroke above the earlier ones; the tools, the inks, clearing, the instruction and the end.
class DrawLine : public Component {
public:
    static constexpr float _bigBrishWidth = 0.8f;
    static constexpr float _mediumBrushWidth = 0.3f;
    static constexpr float _littleBrushWidth = 0.1f;
    static constexpr float _eraserWidth = 1.7f;
    static constexpr float MinimumSpacing = 0.02f; // page units between two kept points of a stroke
    static constexpr float _bigBrushSparkleSize = 0.4f;
    static constexpr float _littleBrushSparkleSize = 0.1f;
    // The seven inks in button order: green, yellow, orange, red, pink, purple, blue.
    static const std::array<Color, 7> Palette;

    Color _blue;         // the eraser's ink, the page's colour
    Color _drawingColor; // the first ink
    ETools _currentTool = ETools::None;
    Ref<AudioSource> _audioSource;
    Ref<Camera> _camera;
    Ref<Transform> _paintContainer;     // the parent of every stroke
    Ref<PaintStrokeCache> _strokeCache; // draws the settled points of the strokes (none: each line itself)
    Ref<PaintFrontCanvasBackground> _frontCanvasBackground;
    Ref<PaintFrontCanvas> _frontCanvas;
    Ref<ParticleSystem> _particulSystem;
    bool particulBool = false;
    Color _lineColor;
    Color _defaultColor;
    std::array<Color, 7> _colorsOfButtons = Palette;
    float _lineWidth = _littleBrushWidth;
    int _orderInLayer = 0;
    std::shared_ptr<const PaintData> _currentLevel;

    DrawLine();

    // The tool buttons' actions.
    void IncreaseWidth();     // big brush
    void NormalWidth();       // little brush
    void DecreaseWidth();     // pencil
    void ChangeColorToBlue(); // eraser
    void ChangeDrawingColor(Color color);
    void ClearScreen();
    void PlayInstructions();
    void PaintEnd();

    // The strokes on the page, oldest first.
    const std::vector<Ref<LineRenderer>>& strokes() const { return _strokes; }

protected:
    void Start() override;
    void Update() override;

private:
    void UseDrawingTool(ETools tool, float width);
    void SetSparkleColor(Color color);
    void PlayLevelInstructions();
    void ExtendStroke(Vector2 screen);
    void EndStroke();

    std::vector<Vector3> _points; // the current stroke's, in page coordinates
    Ref<LineRenderer> _stroke;    // the current stroke's drawing (none before its second point)
    std::vector<Ref<LineRenderer>> _strokes;
};

} // namespace Quillane
