/*
 * Turns the finger's path into strokes. A press resets the current stroke, holding extends it
 * point by point, and lifting ends it. The tool and ink methods draw nothing: they set the width
 * and colour that the next stroke's line copies when it is created. With a cache, the work is
 * shared: the cache draws the settled points and the line draws the moving end. _orderInLayer
 * grows with each finished stroke, which puts later strokes above earlier ones.
 */
#include "games/paint/DrawLine.h"

#include "games/framework/MiniGameBehaviour.h"
#include "games/framework/SceneParts.h"
#include "games/paint/PaintFrontCanvas.h"
#include "games/paint/PaintFrontCanvasBackground.h"
#include "games/paint/PaintStrokeCache.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Transform.h"
#include "platform/io/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "progression/LevelData.h"
#include "progression/PaintData.h"

#include <algorithm>

namespace Quillane {

namespace {

constexpr Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1};
}

} // namespace

// The ink buttons are built by index from this array, so changing the order here changes which
// name each colour gets.
const std::array<Color, 7> DrawLine::Palette = {Rgb(107, 170, 67), Rgb(239, 218, 28), Rgb(255, 163, 0),
                                                Rgb(244, 64, 99),  Rgb(239, 75, 150), Rgb(136, 86, 216),
                                                Rgb(65, 152, 216)};

DrawLine::DrawLine() : _blue(Rgb(47, 57, 79)), _drawingColor(Rgb(107, 170, 67)) {
    _lineColor = _defaultColor = _drawingColor;
}

// The level is loaded first because both the instruction and the background read it. The rest sets
// the starting state, the first ink with the pencil.
void DrawLine::Start() {
    _currentLevel =
        LevelData::GetLevelData<PaintData>(ELevelType::Paint, MiniGameBehaviour::CurrentLevelId());
    PlayLevelInstructions();
    ChangeDrawingColor(_drawingColor);
    DecreaseWidth();
    if (_frontCanvasBackground) _frontCanvasBackground->Setup(_currentLevel.get());
}

void DrawLine::Update() {
    // Passes _defaultColor rather than _lineColor, so the canvas still gets the chosen ink while
    // the eraser is in use.
    if (_frontCanvas) _frontCanvas->Refresh(_currentTool, _defaultColor, _colorsOfButtons);
    if (Input::GetMouseButtonDown(0)) {
        // Must come before ExtendStroke, or the new stroke would be joined to points left from the
        // last one.
        _points.clear();
        _stroke = {};
    }
    if (Input::GetMouseButton(0)) ExtendStroke(Input::mousePosition());
    if (Input::GetMouseButtonUp(0)) EndStroke();
}

void DrawLine::ExtendStroke(Vector2 screen) {
    // The assigned camera wins; the main camera is the fallback.
    Camera* camera = _camera ? _camera.get() : Camera::main();
    if (!camera || !_paintContainer) return;
    const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    const Vector3 point{world.x, world.y, 0};
    // A finger resting still adds nothing: the same point twice would only fold the line on itself.
    if (!_points.empty() && _points.back() == point) return;
    // Points closer than half the width only pile up round joints over the same pixels: the
    // last point follows the finger until it is that far from the one before, then stays.
    const std::size_t n = _points.size();
    // The distance is taken from the point before last, so the last one can move. At width 0.8 the
    // limit is 0.4: a finger going through 0, 0.1, 0.3 and 0.5 leaves 0, 0.3 and 0.5, since 0.3
    // replaces 0.1 and 0.5 is far enough to be added.
    if (n >= 2 && Vector3::Distance(_points[n - 2], point) < std::max(MinimumSpacing, _lineWidth * 0.5f))
        _points.back() = point;
    else
        _points.push_back(point);
    if (_points.size() >= 2) {
        // One drawing per stroke, given every point again, rather than a new drawing each frame: the
        // same line on screen, without thousands of objects for one long stroke.
        if (!_stroke) {
            // Width, colour and order are fixed here, so a tool change during a stroke doesn't
            // restyle it.
            GameObject& object = Child("Stroke", *_paintContainer.get());
            LineRenderer& line = object.AddComponent<LineRenderer>();
            line.SetUseWorldSpace(true);
            line.SetRound(true);
            line.SetWidth(_lineWidth, _lineWidth);
            line.SetColors(_lineColor, _lineColor);
            line.SetSortingOrder(_orderInLayer);
            _stroke = line;
            _strokes.push_back(_stroke);
        }
        _stroke->SetPositions(_points);
        // Every point but the last one, which follows the finger, is settled: the cache draws those,
        // the line only its end.
        if (PaintStrokeCache* cache = _strokeCache.get()) {
            // This is the index of the last settled point, not a count: with 5 points it is 3, and
            // the line draws from point 3 to point 4. With 2 points it is 0. Both sides share that
            // point, so no gap opens between them.
            const int settled = static_cast<int>(_points.size()) - 2;
            cache->Keep(*_stroke, settled);
            _stroke->SetFirstDrawnPoint(settled);
        }
    }
    if (ParticleSystem* sparkles = _particulSystem.get(); sparkles && particulBool) {
        sparkles->transform().SetPosition({world.x, world.y, sparkles->transform().position().z});
        if (!sparkles->isPlaying()) sparkles->Play();
    }
}

void DrawLine::EndStroke() {
    _points.clear();
    // A tap that never made a line uses up no order.
    if (_stroke) ++_orderInLayer;
    if (PaintStrokeCache* cache = _strokeCache.get(); cache && _stroke) {
        // Lifting the finger settles the last point too, so the index now reaches the end: 4 for 5
        // points.
        cache->Keep(*_stroke, _stroke->positionCount() - 1);
        _stroke->SetEnabled(false); // all of it is in the cache now
    }
    // Drops only the current reference; the disabled line stays in _strokes, where ClearScreen
    // finds it.
    _stroke = {};
    if (ParticleSystem* sparkles = _particulSystem.get()) sparkles->Stop();
}

void DrawLine::UseDrawingTool(ETools tool, float width) {
    _currentTool = tool;
    _lineWidth = width;
    // Takes the ink back from _defaultColor, which is how a brush chosen after the eraser gets its
    // colour again.
    _lineColor = _defaultColor;
    _lineColor.a = 1;
    SetSparkleColor(_lineColor);
}

void DrawLine::SetSparkleColor(Color color) {
    if (ParticleSystem* sparkles = _particulSystem.get()) sparkles->startColor = color;
}

void DrawLine::IncreaseWidth() {
    UseDrawingTool(ETools::BigBrush, _bigBrishWidth);
    particulBool = true;
    if (ParticleSystem* sparkles = _particulSystem.get()) sparkles->startSize = _bigBrushSparkleSize;
}

void DrawLine::NormalWidth() {
    UseDrawingTool(ETools::LittleBrush, _mediumBrushWidth);
    particulBool = true;
    if (ParticleSystem* sparkles = _particulSystem.get()) sparkles->startSize = _littleBrushSparkleSize;
}

void DrawLine::DecreaseWidth() {
    UseDrawingTool(ETools::Pencil, _littleBrushWidth);
    particulBool = false;
}

// Leaves _defaultColor alone, so the chosen ink survives erasing. The eraser is an ordinary stroke
// in the page's colour and covers what lies below it; it removes no lines.
void DrawLine::ChangeColorToBlue() {
    _currentTool = ETools::Eraser;
    _lineWidth = _eraserWidth;
    _lineColor = _blue;
}

void DrawLine::ChangeDrawingColor(Color color) {
    color.a = 1;
    // Sets both colours: _lineColor for the next stroke, _defaultColor for the next choice of
    // tool.
    _defaultColor = _lineColor = color;
    SetSparkleColor(color);
}

void DrawLine::ClearScreen() {
    for (Ref<LineRenderer>& stroke : _strokes)
        if (stroke) GameObject::Destroy(stroke->gameObject());
    _strokes.clear();
    // Finished strokes are disabled lines that show through the cache, so destroying the lines
    // alone would leave them on screen.
    if (PaintStrokeCache* cache = _strokeCache.get()) cache->Clear();
    // With the current stroke and its points gone too, a finger still down begins a new stroke
    // from where it is.
    _stroke = {};
    _points.clear();
    _orderInLayer = 0;
}

// Loads the level again instead of relying on Start having run.
void DrawLine::PlayInstructions() {
    _currentLevel =
        LevelData::GetLevelData<PaintData>(ELevelType::Paint, MiniGameBehaviour::CurrentLevelId());
    PlayLevelInstructions();
}

void DrawLine::PlayLevelInstructions() {
    AudioSource* source = _audioSource.get();
    // With no source, level, instruction or clip, it stays silent and drawing goes on.
    if (!source || !_currentLevel || _currentLevel->m_instructions.empty()) return;
    auto clip = Resources::Load<AudioClip>(_currentLevel->m_instructions);
    if (!clip) return;
    source->SetClip(std::move(clip));
    source->Play();
}

void DrawLine::PaintEnd() {
    MiniGameBehaviour::EndSession(false, -1);
}

} // namespace Quillane
