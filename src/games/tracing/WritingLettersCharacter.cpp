/*
 * Turns a letter's data into one line display per stroke and follows the held pointer along them.
 * Initialize builds, places and draws the strokes, then tells its listeners; after that Update
 * runs TrackInput, which hands the pointer's position to TraceAt. There the position becomes a
 * distance along the current curve, which feeds the fill, the cursor and the progress. The current
 * line's id, point and progress belong together and are reset by StartLine. When the last stroke
 * completes, Ending closes the session.
 */
#include "games/tracing/WritingLettersCharacter.h"

#include "avatar/PlayerAvatar.h"
#include "games/framework/MiniGameBehaviour.h"
#include "games/tracing/LetterCurve.h"
#include "games/tracing/WritingLettersCharacterData.h"
#include "games/tracing/WritingLettersCursor.h"
#include "games/tracing/WritingLettersLineDisplay.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ScreenPicture.h"
#include "progression/LevelSession.h"
#include "progression/WritingLettersData.h"

#include <cmath>

namespace Quillane {

namespace {

constexpr int FrontOrder = 21; // the current stroke above the others (10)
constexpr int BackOrder = 20;

} // namespace

void WritingLettersCharacter::Initialize(std::shared_ptr<const WritingLettersData> letter) {
    _endCalled = false;
    Data = std::move(letter);
    for (auto& line : _lines)
        if (line) GameObject::Destroy(line->gameObject());
    _lines.clear();
    if (!Data || !_data || !_makeLine || !_linesContainer || !_pathCreatorContainer) return;

    // Until a stroke with at least two points has been measured, the zeros above are placeholders
    // and must not enter the bounds.
    bool any = false;
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    for (const LetterPath& stroke : Data->Paths) {
        WritingLettersLineDisplay& line = _makeLine(*_linesContainer);
        line._space = *_pathCreatorContainer;
        line.InputNeedsRelease = stroke.InputNeedsRelease;
        line.SetPath(LetterCurve(stroke, Data->_scale));
        _lines.emplace_back(line);
        const Rect b = line.path().bounds();
        if (line.path().NumPoints() < 2) continue;
        xMin = any ? std::min(xMin, b.xMin()) : b.xMin(), yMin = any ? std::min(yMin, b.yMin()) : b.yMin();
        xMax = any ? std::max(xMax, b.xMax()) : b.xMax(), yMax = any ? std::max(yMax, b.yMax()) : b.yMax();
        any = true;
    }
    // Centred by its bounds: authored from its top-left corner, the letter stands where the offsets say.
    const float w = xMax - xMin, h = yMax - yMin;
    // Subtracting xMin and yMax cancels where the curves lie in their own space. With yMin -300,
    // yMax 0, _offset.y 400 and the aligned offset -400, y is 150, so the letter spans -150 to
    // 150.
    const float x = -w / 2 + _data->_offset.x + Data->Offset.x - xMin;
    const float y = h / 2 + _data->_offset.y +
                    (_data->_alignsLetterToScreenCenter ? WritingLettersCharacterData::_additionalOffsetY
                                                        : Data->Offset.y) -
                    yMax;
    const Vector3 keep = _pathCreatorContainer->localPosition();
    // The container has to move before Draw and StartLine, since both convert curve points to
    // world positions through it.
    _pathCreatorContainer->SetLocalPosition({x, y, keep.z});
    for (auto& line : _lines)
        line->Draw();

    if (!_lines.empty()) StartLine(0);
    Repaint();
    // Comes last, so listeners find the letter built and placed; the early return above skips it.
    OnIntialize.Invoke();
}

void WritingLettersCharacter::Repaint() {
    if (!_data) return;
    for (auto& line : _lines) {
        if (!line) continue;
        line->FilledColor = _data->_filledColor;
        line->NotFilledColor = _data->_notFilledColor;
        line->Repaint();
    }
    if (_cursor) _cursor->SetColor(_data->_filledColor);
}

// Empties the strokes and restarts at the first. _endCalled stays as it is, so once the ending has
// begun TraceAt goes on ignoring input.
void WritingLettersCharacter::Clear() {
    for (auto& line : _lines)
        if (line) line->SetFillAmount(0);
    if (!_lines.empty()) StartLine(0);
}

void WritingLettersCharacter::StartLine(int id) {
    // The outgoing line is lowered while _currentLineId still points to it; if the same line
    // restarts, it is raised again below.
    if (WritingLettersLineDisplay* previous = CurrentLine()) previous->BringToFront(BackOrder);
    _currentLineId = id;
    _currentLineProgress = 0;
    _currentLinePoint = 0;
    WritingLettersLineDisplay* line = CurrentLine();
    if (!line) return;
    if (_cursor && line->path().NumPoints() > 0)
        _cursor->MoveTo(line->WorldPoint(line->path().vertices()[0]));
    line->BringToFront(FrontOrder);
    // The first stroke doesn't wait for a release; a later one that asks for it ignores the
    // pointer still held from the stroke before.
    _inputNeedsRelease = id > 0 && line->InputNeedsRelease;
}

WritingLettersLineDisplay* WritingLettersCharacter::CurrentLine() const {
    if (_currentLineId < 0 || _currentLineId >= static_cast<int>(_lines.size())) return nullptr;
    return _lines[static_cast<std::size_t>(_currentLineId)].get();
}

void WritingLettersCharacter::Update() {
    TrackInput();
}

void WritingLettersCharacter::TrackInput() {
    if (!Input::GetMouseButton(0)) _inputNeedsRelease = false;
    WritingLettersLineDisplay* line = CurrentLine();
    // _wasWriting still describes the previous update here, so this test must precede its reset. A
    // release just after a completed stroke isn't reported: progress is then 0 on the next stroke,
    // or the full length on the last.
    if (_wasWriting && Input::GetMouseButtonUp(0) && line && _currentLineProgress > 0 &&
        _currentLineProgress < line->path().length())
        ReportReleasedInput();
    _wasWriting = false;
    if (_inputNeedsRelease) return;
    if (Input::GetMouseButton(0)) {
        TraceAt(Input::mousePosition());
    } else if (ParticleSystem* sparkles = particleSystem.get()) {
        sparkles->Stop();
    }
}

void WritingLettersCharacter::ReportReleasedInput() {
    const VertexPath& path = CurrentLine()->path();
    const float percent = std::nearbyint(_currentLineProgress / path.length() * 100); // halves to even
    // Stroke number in the thousands, percent below: the second stroke left at 37.4% gives 1000 *
    // 2 + 37 = 2037.
    const auto step = static_cast<std::uint32_t>(1000 * (_currentLineId + 1) + static_cast<int>(percent));
    if (LevelSession* session = LevelSession::Instance()) session->CreateMistake(step, _releasedInputError);
}

void WritingLettersCharacter::TraceAt(Vector2 screen) {
    WritingLettersLineDisplay* line = CurrentLine();
    Camera* camera = Camera::main();
    if (!line || !camera || !_data || _endCalled) return;
    const VertexPath& path = line->path();
    const float length = path.length();
    const int last = path.NumPoints() - 1;
    if (last < 1 || length <= 0) return;

    // The search window ends at the curve point after this fraction: length 400, progress 100 and
    // a reach of 100 give 0.5. This stops the pointer from jumping to a distant part where a
    // stroke crosses or nears itself.
    const float ahead = std::min(1.0f, (_currentLineProgress + _data->_maxProgressDistance) / length);
    int maxId = path.CalculatePercentOnPathData(ahead).nextIndex;
    // The window needs room to advance, so an end equal to the current point moves on by one, and
    // an end behind it becomes the last point. The clamp below catches a step past the end.
    if (maxId == _currentLinePoint) ++maxId;
    if (maxId < _currentLinePoint) maxId = last;
    maxId = std::min(maxId, last);

    const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    const Vector3 local3 = _pathCreatorContainer->WorldToLocal({world.x, world.y, 0});
    const Vector2 finger{local3.x, local3.y};
    const auto closest = path.ClosestPointInWindow(finger, _currentLinePoint, maxId);
    if (!closest || closest->distance > _data->_maxInputDistance) return;
    float distance = closest->distanceAlongPath;
    // Moving backwards changes nothing, while an equal distance passes, so a pointer held still on
    // the curve counts as writing.
    if (distance < _currentLineProgress) return;

    // With length 400 and tolerance 50, reaching 351 completes the stroke and 350 doesn't. The
    // distance then snaps to the full length so that the fill has no gap.
    const bool complete = std::fabs(length - distance) < _data->_endLineTolerance;
    if (complete) {
        distance = length;
    } else {
        const VertexPath::Between reached = path.CalculatePercentOnPathData(distance / length);
        // Takes the point already passed, or the next one when rounding leaves the fraction just
        // short of 1.
        _currentLinePoint =
            std::fabs(reached.percentBetweenIndices - 1) < 1e-4f ? reached.nextIndex : reached.previousIndex;
        if (ParticleSystem* sparkles = particleSystem.get()) {
            sparkles->transform().SetPosition({world.x, world.y, sparkles->transform().position().z});
            if (!sparkles->isPlaying()) sparkles->Play();
        }
    }
    _wasWriting = true;
    _currentLineProgress = distance;
    line->SetFillAmount(distance / length);
    if (_cursor) _cursor->MoveTo(line->WorldPoint(path.GetPointAtDistance(distance)));

    if (!complete) return;
    if (_currentLineId + 1 < static_cast<int>(_lines.size())) {
        StartLine(_currentLineId + 1);
    } else if (!_endCalled) {
        _endCalled = true;
        StartTask(Ending());
    }
}

Task WritingLettersCharacter::Ending() {
    if (ParticleSystem* sparkles = particleSystem.get()) sparkles->Stop();
    if (PlayerAvatar* mascot = PlayerAvatar::Current()) mascot->PlayWinAnimation();
    // The capture waits for the frame to be drawn so that it shows the finished stroke, and it
    // precedes the hiding of the letter and cursor.
    co_await WaitEndOfFrame{};
    ScreenPicture::CaptureScreen();
    co_await WaitSeconds{_data->_endDelay};
    if (_linesContainer) _linesContainer->gameObject().SetActive(false);
    if (_cursor) _cursor->gameObject().SetActive(false);
    MiniGameBehaviour::EndSession(false, -1);
}

} // namespace Quillane
