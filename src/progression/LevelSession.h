#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/LoadSceneMode.h"
#include "progression/ILevelSessionBackend.h"
#include "progression/LevelData.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Quillane {

class Scene;

// Runs one level at a time: loads its scene, times it, records it on the backend, forwards the
// child's mistakes (queued until the session id arrives), reports the end and hands the rewards to
// the installed IRewardPresenter (none inside a sequence, ILevelSequence). A process-wide service: the
// persistent object "LevelSession", made on first use.
class LevelSession : public Component {
public:
    static constexpr const char* NextLevelErrorText = "Veuillez vérifier votre connexion.";

    // nullptr once the application is quitting.
    static LevelSession* Instance();
    // The backend the sessions talk to (nullptr: the backend client's).
    static void SetBackend(std::shared_ptr<ILevelSessionBackend> backend);

    Event<const std::string&> NextLevelError;
    Event<bool> End;

    void StartSession(ELevelType type, std::int32_t id);
    void StartSession(const LevelData& level) { StartSession(level.Type, level.Id); }
    // durationScore -1: the rounded timer.
    void EndSession(bool cancelled, std::int32_t durationScore);
    void CheckEndSession();
    // A level whose content cannot be played (its record missing, unreadable or empty): logged with
    // the reason, ended as cancelled, and the child goes back through the loading screen to where the
    // level was started from (a menu such as "LevelMenu", else the hub).
    void LeaveUnplayableLevel(const std::string& reason);
    void CreateMistake(std::uint32_t step, const std::string& error, std::int32_t time);
    void CreateMistake(std::uint32_t step, const std::string& error) {
        CreateMistake(step, error, RoundedTimer());
    }
    void GetNextLevelAndStartSession(bool firstLevel);
    void StartRandomLevel();
    void StartGuestSession();

    bool IsRunning() const { return _isRunning; }
    std::int32_t LevelId() const { return _levelId; }
    ELevelType GetLevelType() const { return _levelType; }
    int NumberOfSessionsSinceStartup() const { return _numberOfSessionsSinceStartup; }
    // The timer to the nearest second, halves to even.
    std::int32_t RoundedTimer() const;
    float timer() const { return _timer; }
    std::uint64_t levelSessionId() const { return _levelSessionId; }
    bool waitingForLevelSessionId() const { return _waitingForLevelSessionId; }
    bool waitsForRewards() const { return m_waitForRewards; }
    std::size_t queuedMistakes() const { return _queuedSteps.size(); }

    static const std::vector<std::string>& cancelOnScenes();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(Scene& scene, LoadSceneMode mode);
    void OnCreateLevelSessionRequestCompleted(std::uint64_t generation, std::optional<std::uint64_t> id);
    void OnUpdateLevelSessionCompleted(const std::optional<ILevelSessionBackend::Rewards>& rewards);
    void OnNextLevel(std::optional<std::pair<std::int32_t, std::int32_t>> answer);

    bool _waitingForLevelSessionId = false;
    std::uint64_t _levelSessionId = 0;
    std::uint64_t _generation = 0; // counts starts, so a late answer of an earlier level is ignored
    bool _nextLevelPending = false;
    std::deque<std::uint32_t> _queuedSteps;
    std::deque<std::string> _queuedErrors;
    std::deque<std::int32_t> _queuedTimes;
    float _timer = 0;
    ELevelType _levelType = ELevelType::Hangman;
    std::int32_t _levelId = 1;
    bool _isRunning = false;
    int _numberOfSessionsSinceStartup = 0;
    bool m_waitForRewards = false;
    std::string _returnScene = "Skate"; // where an unplayable level goes back to
    Subscription _sceneLoaded = 0;
};

} // namespace Quillane
