#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "progression/ILevelSequenceBackend.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Quillane {

// The timed sequence the hub's play button and its next-level houses start: the backend chooses each
// level, the level session plays them one after another while the sequence's time lasts (the level
// running when it is up is played to its end) and no level is cancelled; then the sequence is closed on
// the backend, whose answer brings its rewards. A process-wide service: the persistent object
// "LevelSequencer", made on first use.
class LevelSequencer : public Component {
public:
    static constexpr float DEFAULT_SEQUENCE_DURATION = 180;

    // nullptr once the application is quitting.
    static LevelSequencer* Instance();
    // The backend the sequences talk to (nullptr: the backend client's).
    static void SetBackend(std::shared_ptr<ILevelSequenceBackend> backend);

    void StartSequence(float duration);
    void EndSequence(bool cancelled);
    // Reading alone stops the clock while its end page shows, and starts it again when the level ends.
    void CheckPause() {
        if (_hasStarted) Pause();
    }
    void CheckResume() {
        if (_hasStarted) Resume();
    }
    void Pause() { _isPaused = true; }
    void Resume() { _isPaused = false; }

    float Duration() const { return _duration; }
    float Timer() const { return _timer; }
    bool HasStarted() const { return _hasStarted; }
    bool IsPaused() const { return _isPaused; }
    bool IsRunning() const { return _hasStarted && !_isPaused; }
    bool hasCurrentSequenceId() const { return _hasCurrentSequenceId; }
    std::uint64_t currentSequenceId() const { return _currentSequenceId; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnCreated(std::uint64_t generation, ESequenceRequestFailure failure,
                   std::optional<std::uint64_t> id);
    void OnLevelSessionEnd(bool cancelled);
    void OnNextLevelError(const std::string& error);
    void OnUpdated(bool cancelled, ESequenceRequestFailure failure,
                   const ILevelSessionBackend::Rewards& rewards);

    bool _hasCurrentSequenceId = false;
    std::uint64_t _currentSequenceId = 0;
    std::uint64_t _generation = 0; // counts starts, so a late creation answer of an earlier one is ignored
    float _duration = 0;
    float _timer = 0;
    bool _hasStarted = false;
    bool _isPaused = false;
    Subscription _end = 0;
    Subscription _nextLevelError = 0;
};

} // namespace Quillane
