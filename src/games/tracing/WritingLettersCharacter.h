#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"

#include <memory>
#include <vector>

namespace Quillane {

class ParticleSystem;
class Transform;
class WritingLettersCursor;
class WritingLettersLineDisplay;
struct WritingLettersCharacterData;
struct WritingLettersData;

// Tracing one letter: the strokes in order, each followed forward from what is traced, never far ahead
// of it; a finger lifted mid-stroke is reported and tracing resumes there; the last stroke ends the
// activity once.
class WritingLettersCharacter : public Component {
public:
    static constexpr const char* _releasedInputError = "input_released";

    Ref<Transform> _linesContainer;
    Ref<WritingLettersCursor> _cursor;
    Ref<Transform> _pathCreatorContainer; // its position places the letter; the curves lie in its space
    Ref<ParticleSystem> particleSystem;
    // Makes a stroke display under the lines' container (the template).
    std::function<WritingLettersLineDisplay&(Transform& parent)> _makeLine;
    WritingLettersCharacterData* _data = nullptr;

    std::shared_ptr<const WritingLettersData> Data;
    Event<> OnIntialize;

    void Initialize(std::shared_ptr<const WritingLettersData> letter);
    void Clear();
    // Every stroke and the cursor in the inks of `_data` again.
    void Repaint();

    int currentLineId() const { return _currentLineId; }
    int currentLinePoint() const { return _currentLinePoint; }
    float currentLineProgress() const { return _currentLineProgress; }
    bool inputNeedsRelease() const { return _inputNeedsRelease; }
    bool endCalled() const { return _endCalled; }
    const std::vector<Ref<WritingLettersLineDisplay>>& lines() const { return _lines; }

protected:
    void Update() override;

private:
    void TrackInput();
    void TraceAt(Vector2 screen);
    void ReportReleasedInput();
    void StartLine(int id);
    WritingLettersLineDisplay* CurrentLine() const;
    Task Ending();

    int _currentLineId = 0;
    int _currentLinePoint = 0;
    float _currentLineProgress = 0;
    bool _inputNeedsRelease = false;
    bool _wasWriting = false;
    bool _endCalled = false;
    std::vector<Ref<WritingLettersLineDisplay>> _lines;
};

} // namespace Quillane
