/*
 * Carries a level from start to end across asynchronous backend answers. StartSession resets the
 * per-level state, loads the scene and asks for a session id; mistakes made before the id arrives
 * wait in three parallel queues, which OnCreateLevelSessionRequestCompleted then sends. EndSession
 * reports the result and picks the next screen itself, unless rewards are awaited, in which case
 * OnUpdateLevelSessionCompleted does. GetNextLevelAndStartSession reaches the same start through
 * OnNextLevel, and guests move from level to level inside EndSession.
 */
#include "progression/LevelSession.h"

#include "app/Analytics.h"
#include "app/SceneLoader.h"
#include "platform/core/Installed.h"
#include "platform/core/Log.h"
#include "platform/core/PersistentService.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/io/SettingsStore.h"
#include "progression/ILevelSequence.h"
#include "progression/IRewardPresenter.h"
#include "progression/ProgressionAccount.h"
#include "progression/Random.h"
#include "progression/TutorialData.h"
#include "progression/WebLevelSessionBackend.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Quillane {

namespace {

std::shared_ptr<ILevelSessionBackend>& Backend() {
    static std::shared_ptr<ILevelSessionBackend> backend = std::make_shared<WebLevelSessionBackend>();
    return backend;
}

// The backend when a signed-in profile plays; guests and signed-out runs call nothing.
ILevelSessionBackend* ProfileBackend() {
    const IProgressionAccount& account = ProgressionAccount::Get();
    if (account.IsGuest() || !account.HasCurrentProfile()) return nullptr;
    // The raw pointer lives only as long as Backend() holds the object, and SetBackend may replace
    // it, so callers fetch it for each use and do not keep it.
    return Backend().get();
}

void GoToHub() {
    SceneLoader::LoadScene("Skate", true);
}

bool SequenceStarted() {
    const ILevelSequence* sequence = Installed<ILevelSequence>::Get();
    return sequence && sequence->HasStarted();
}

void ShowAvatarTransition() {
    if (IRewardPresenter* presenter = Installed<IRewardPresenter>::Get())
        presenter->ShowAvatarTransition();
    else
        GoToHub();
}

} // namespace

LevelSession* LevelSession::Instance() {
    return PersistentService<LevelSession>::Get("LevelSession", true);
}

void LevelSession::SetBackend(std::shared_ptr<ILevelSessionBackend> backend) {
    // A null argument becomes a new web backend, so the shared pointer never holds null.
    Backend() = backend ? std::move(backend) : std::make_shared<WebLevelSessionBackend>();
}

const std::vector<std::string>& LevelSession::cancelOnScenes() {
    static const std::vector<std::string> scenes = {"Skate", "Home", "Welcome", "Games", "LevelMenu"};
    return scenes;
}

void LevelSession::Awake() {
    _sceneLoaded = SceneManager::sceneLoaded().Subscribe(
        [this](Scene& scene, LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void LevelSession::OnDestroy() {
    SceneManager::sceneLoaded().Unsubscribe(_sceneLoaded);
}

// The timer advances on each update, with or without a running level; it measures a level only
// because StartSession sets it back to 0.
void LevelSession::Update() {
    _timer += Time::deltaTime();
}

void LevelSession::OnSceneLoaded(Scene& scene, LoadSceneMode) {
    const auto& cancel = cancelOnScenes();
    // The _isRunning test keeps a menu that loads after a normal end from ending the level a
    // second time.
    if (_isRunning && std::find(cancel.begin(), cancel.end(), scene.name()) != cancel.end())
        EndSession(true, -1);
}

std::int32_t LevelSession::RoundedTimer() const {
    // With the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
    return static_cast<std::int32_t>(std::nearbyint(_timer));
}

// Called while a level runs, this cancels that level and starts nothing; the caller has to ask
// again.
void LevelSession::StartSession(ELevelType type, std::int32_t id) {
    if (_isRunning) {
        Log::Warning("LevelSession already running, stopping it.");
        EndSession(true, -1);
        return;
    }
    _isRunning = true;
    ++_numberOfSessionsSinceStartup;
    // A menu that started the level is where an unplayable one returns; from anywhere else, the hub.
    const auto& menus = cancelOnScenes();
    // Read before LoadScene below, while the scene that started the level is still the active one.
    const std::string origin = SceneManager::GetActiveScene().name();
    _returnScene = std::find(menus.begin(), menus.end(), origin) != menus.end() ? origin : "Skate";
    SceneManager::LoadScene(LevelData::GetSceneName(type));
    _levelType = type;
    _levelId = id;
    // Emptied so that mistakes left over from the previous level are not sent under the new
    // session's id.
    _queuedSteps.clear();
    _queuedErrors.clear();
    _queuedTimes.clear();
    _levelSessionId = 0;
    // Set before the request goes out, so that even an immediate answer finds the flag up and
    // clears it.
    _waitingForLevelSessionId = true;
    // Raised for guests too, so a profile's late answer is also dropped when a guest level has
    // followed. The callback keeps its own copy: if start 5 comes before the answer to start 4, 4
    // no longer matches.
    const std::uint64_t generation = ++_generation;
    if (ILevelSessionBackend* backend = ProfileBackend()) {
        // The answer may come after this component is gone, so the callback tests the reference
        // before using it.
        Ref<LevelSession> self(*this);
        backend->CreateLevelSession(type, id, [self, generation](std::optional<std::uint64_t> sessionId) {
            if (self) self->OnCreateLevelSessionRequestCompleted(generation, sessionId);
        });
    }
    SettingsStore& store = SettingsStore::Main();
    const std::string played = "LevelType_" + std::to_string(ToInt(type)) + "_played";
    // The first play of a type is recorded once: type 3 sets "LevelType_3_played", and later plays
    // leave "LastUnlockedLevelType" as it is.
    if (store.GetInt(played) != 1) {
        store.SetInt(played, 1);
        store.SetInt("LastUnlockedLevelType", ToInt(type));
    }
    Analytics::Instance().TrackEvent("game.session.start", {{"type", std::string(LevelTypeEnumName(type))},
                                                            {"index", std::to_string(id)}});
    _timer = 0;
}

void LevelSession::OnCreateLevelSessionRequestCompleted(std::uint64_t generation,
                                                        std::optional<std::uint64_t> id) {
    if (generation != _generation) return; // the answer of a level that has since been replaced
    _waitingForLevelSessionId = false;
    // Without an id _levelSessionId stays 0, and CreateMistake drops the mistakes that follow.
    if (!id) return;
    _levelSessionId = *id;
    ILevelSessionBackend* backend = Backend().get();
    // The fronts of the three queues describe the same mistake, so they are read and popped
    // together; sending from the front keeps the order in which the mistakes were made.
    while (!_queuedSteps.empty()) {
        if (backend)
            backend->CreateMistake(_levelSessionId, _queuedSteps.front(), _queuedErrors.front(),
                                   _queuedTimes.front());
        _queuedSteps.pop_front();
        _queuedErrors.pop_front();
        _queuedTimes.pop_front();
    }
}

void LevelSession::CreateMistake(std::uint32_t step, const std::string& error, std::int32_t time) {
    if (_waitingForLevelSessionId) {
        _queuedSteps.push_back(step);
        _queuedErrors.push_back(error);
        _queuedTimes.push_back(time);
    } else if (_levelSessionId != 0) {
        if (ILevelSessionBackend* backend = Backend().get())
            backend->CreateMistake(_levelSessionId, step, error, time);
    }
}

void LevelSession::EndSession(bool cancelled, std::int32_t durationScore) {
    m_waitForRewards = false;
    IProgressionAccount& account = ProgressionAccount::Get();
    // A level ended before its first timed frame still has a timer of 0 and is neither reported
    // nor tracked.
    if (_timer > 0) {
        if (ILevelSessionBackend* backend = ProfileBackend()) {
            account.AddReadAloneSession();
            const bool allowRewards = !cancelled && !SequenceStarted();
            // Raised before the request, because OnUpdateLevelSessionCompleted ignores rewards
            // while it is false.
            m_waitForRewards = allowRewards;
            LevelSessionReport report;
            report.sessionId = _levelSessionId;
            report.cancelled = cancelled;
            report.duration = RoundedTimer();
            report.durationScore = durationScore == -1 ? RoundedTimer() : durationScore;
            report.allowRewards = allowRewards;
            Ref<LevelSession> self(*this);
            backend->UpdateLevelSession(report, [self](std::optional<ILevelSessionBackend::Rewards> rewards) {
                if (self) self->OnUpdateLevelSessionCompleted(rewards);
            });
        }
        std::ostringstream duration;
        duration << _timer;
        Analytics::Instance().TrackEvent("game.session.end",
                                         {{"type", std::string(LevelTypeEnumName(_levelType))},
                                          {"index", std::to_string(_levelId)},
                                          {"duration", duration.str()}});
    }
    // Cleared before the guest's next level and the End listeners: a StartSession from either
    // would otherwise find a level running and cancel it.
    _isRunning = false;
    // A guest who finishes a level goes straight to the next one, and the return skips both the
    // transition and End. Listeners hear of a guest level only when it is cancelled or finishes
    // the guest part.
    if (account.IsGuest() && !cancelled) {
        account.AdvanceGuestProgress();
        if (!account.IsGuestPartFinished()) {
            StartGuestSession();
            return;
        }
    }
    if (!cancelled && !m_waitForRewards && !SequenceStarted()) ShowAvatarTransition();
    End.Invoke(cancelled);
}

void LevelSession::CheckEndSession() {
    if (_isRunning) EndSession(false, -1);
}

void LevelSession::LeaveUnplayableLevel(const std::string& reason) {
    // Copied before EndSession, whose End listeners could start another level and overwrite
    // _returnScene.
    const std::string back = _isRunning ? _returnScene : "Skate";
    Log::Error("Level {} cannot be played: {}; back to \"{}\"",
               LevelData::GetLevelDataPath(_levelType, _levelId), reason, back);
    // Ended before the scene loads, so OnSceneLoaded finds nothing left to cancel when the return
    // scene is a menu.
    if (_isRunning) EndSession(true, -1);
    SceneLoader::LoadScene(back, true);
}

void LevelSession::OnUpdateLevelSessionCompleted(
    const std::optional<ILevelSessionBackend::Rewards>& rewards) {
    if (!rewards) {
        GoToHub();
        return;
    }
    // A cancelled level or one inside a sequence awaits no rewards, so its answer must not change
    // the screen.
    if (!m_waitForRewards) return;
    m_waitForRewards = false;
    IRewardPresenter* presenter = Installed<IRewardPresenter>::Get();
    if (rewards->empty())
        ShowAvatarTransition();
    else if (presenter)
        presenter->ShowRewards(*rewards);
    else
        GoToHub();
}

void LevelSession::GetNextLevelAndStartSession(bool firstLevel) {
    if (_nextLevelPending) return;
    ILevelSessionBackend* backend = Backend().get();
    if (!backend) {
        NextLevelError.Invoke(NextLevelErrorText);
        return;
    }
    // Set before the request: an immediate answer clears it, whereas setting it afterwards would
    // block later requests.
    _nextLevelPending = true;
    Ref<LevelSession> self(*this);
    backend->GetNextLevel(firstLevel, [self](std::optional<std::pair<std::int32_t, std::int32_t>> answer) {
        if (self) self->OnNextLevel(answer);
    });
}

void LevelSession::OnNextLevel(std::optional<std::pair<std::int32_t, std::int32_t>> answer) {
    _nextLevelPending = false;
    if (!answer) {
        NextLevelError.Invoke(NextLevelErrorText);
        return;
    }
    // A -1 from the backend leaves that half of the choice to this code: (2, -1) keeps type 2 and
    // draws the id, while (-1, -1) draws both.
    const auto type = static_cast<ELevelType>(answer->first == -1 ? Random::Range(0, 8) : answer->first);
    std::int32_t id = answer->second;
    if (id == -1) {
        // A uniform id among the valid ones of the type (a bounded draw, even when none is valid).
        auto [found, ids] = LevelData::GetLevelIndexes(type);
        std::vector<std::int32_t> candidates;
        for (std::int32_t candidate : ids)
            if (type != ELevelType::ReadAloud || LevelData::IsValidLevel(type, candidate))
                candidates.push_back(candidate);
        // The upper bound is exclusive: for ids 3, 5 and 9 the draw gives index 0, 1 or 2. The 0
        // used when there are no candidates still has to pass the check below.
        id =
            candidates.empty()
                ? 0
                : candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    }
    if (LevelData::IsValidLevel(type, id)) {
        StartSession(type, id);
        return;
    }
    Log::Error("LevelSession: invalid level ({} - {}), starting a random level", LevelTypeEnumName(type), id);
    StartRandomLevel();
}

void LevelSession::StartRandomLevel() {
    if (auto level = LevelData::GetRandomLevel()) StartSession(*level);
}

void LevelSession::StartGuestSession() {
    const IProgressionAccount& account = ProgressionAccount::Get();
    if (!account.IsGuest() || account.IsGuestPartFinished()) return;
    const auto& levels = TutorialData::Levels();
    const auto index = static_cast<std::size_t>(account.GuestProgress());
    // The guest's progress is the index into the tutorial levels, so EndSession advances it before
    // calling here.
    if (index < levels.size()) StartSession(levels[index]);
}

} // namespace Quillane
