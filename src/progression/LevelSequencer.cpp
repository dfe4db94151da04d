/*
 * Plays levels one after another until a time budget is spent, then closes the sequence with the
 * backend and leads to the rewards or the hub. StartSequence resets the state, requests an id and
 * starts the first level; a session's End event then either continues with another level or
 * reaches EndSequence. _hasStarted tells whether a sequence is running, and _hasCurrentSequenceId
 * whether the backend has given it an id. Backend callbacks hold a Ref, so an answer that outlives
 * the sequencer is dropped.
 */
#include "progression/LevelSequencer.h"

#include "app/SceneLabel.h"
#include "app/SceneLoader.h"
#include "platform/core/Installed.h"
#include "platform/core/Log.h"
#include "platform/core/PersistentService.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "progression/IRewardPresenter.h"
#include "progression/LevelSession.h"
#include "progression/WebLevelSequenceBackend.h"

#include <sstream>

namespace Quillane {

namespace {

std::shared_ptr<ILevelSequenceBackend>& Backend() {
    static std::shared_ptr<ILevelSequenceBackend> backend = std::make_shared<WebLevelSequenceBackend>();
    return backend;
}

// The text is used only in log messages; None has none.
const char* FailureText(ESequenceRequestFailure failure) {
    switch (failure) {
    case ESequenceRequestFailure::NullRequest:
        return "Null Request Error";
    case ESequenceRequestFailure::Http:
        return "Http Error";
    case ESequenceRequestFailure::Network:
        return "Network Error";
    case ESequenceRequestFailure::None:
        break;
    }
    return "";
}

const char* Bool(bool value) {
    return value ? "True" : "False";
}

void LoadHub() {
    SceneLoader::LoadScene(SceneLabel::Skate, true);
}

} // namespace

LevelSequencer* LevelSequencer::Instance() {
    return PersistentService<LevelSequencer>::Get("LevelSequencer", true);
}

void LevelSequencer::SetBackend(std::shared_ptr<ILevelSequenceBackend> backend) {
    Backend() = backend ? std::move(backend) : std::make_shared<WebLevelSequenceBackend>();
}

// Without a session nothing is subscribed, and the sequencer hears of no level ending.
void LevelSequencer::Start() {
    LevelSession* session = LevelSession::Instance();
    if (!session) return;
    _end = session->End.Subscribe([this](bool cancelled) { OnLevelSessionEnd(cancelled); });
    _nextLevelError =
        session->NextLevelError.Subscribe([this](const std::string& error) { OnNextLevelError(error); });
}

void LevelSequencer::OnDestroy() {
    // The session may already be gone at teardown, and then there is nothing to unsubscribe from.
    if (LevelSession* session = PersistentService<LevelSession>::Existing()) {
        session->End.Unsubscribe(_end);
        session->NextLevelError.Unsubscribe(_nextLevelError);
    }
}

void LevelSequencer::Update() {
    if (_hasStarted && !_isPaused) _timer += Time::deltaTime();
}

// Calling this during a running sequence replaces it: the timer restarts and the earlier id is
// forgotten.
void LevelSequencer::StartSequence(float duration) {
    _timer = 0;
    _duration = duration;
    _hasStarted = true;
    _isPaused = false;
    _hasCurrentSequenceId = false;
    // The callback carries this number so that a late answer can be told apart: if a second start
    // raises it from 1 to 2, an answer carrying 1 is ignored in OnCreated.
    const std::uint64_t generation = ++_generation;
    Ref<LevelSequencer> self(*this);
    Backend()->CreateLevelSequence(
        [self, generation](ESequenceRequestFailure failure, std::optional<std::uint64_t> id) {
            if (self) self->OnCreated(generation, failure, id);
        });
    // The first level does not wait for the id, so a slow or failed request does not hold up play.
    if (LevelSession* session = LevelSession::Instance()) session->GetNextLevelAndStartSession(true);
}

void LevelSequencer::OnCreated(std::uint64_t generation, ESequenceRequestFailure failure,
                               std::optional<std::uint64_t> id) {
    if (generation != _generation) return; // a sequence started since has its own
    if (failure != ESequenceRequestFailure::None) {
        Log::Warning("Error: {}. LevelSequencer: cannot create level sequence in database.",
                     FailureText(failure));
        // The sequence goes on without an id; when it ends, EndSequence skips the backend and its
        // rewards.
        return;
    }
    if (!id) return;
    _hasCurrentSequenceId = true;
    _currentSequenceId = *id;
}

void LevelSequencer::OnLevelSessionEnd(bool cancelled) {
    // Levels played outside a sequence end here too and must not trigger another.
    if (!_hasStarted) return;
    std::ostringstream timer;
    timer << _timer;
    Log::Info("LevelSequencer: onLevelSessionEnd (timer = {} / cancelled = {})", timer.str(),
              Bool(cancelled));
    // Time is checked only between levels, so a level is never cut short. With a duration of 600,
    // one ending at 590 is followed by another, and one ending at 600 closes the sequence. A
    // cancelled level closes it whatever time is left.
    if (!cancelled && _duration > _timer) {
        // The next level is requested here only when no presenter is installed to show the
        // transition.
        if (IRewardPresenter* presenter = Installed<IRewardPresenter>::Get())
            presenter->ShowAvatarTransitionToNextLevel();
        else if (LevelSession* session = LevelSession::Instance())
            session->GetNextLevelAndStartSession(false);
        return;
    }
    EndSequence(cancelled);
}

void LevelSequencer::EndSequence(bool cancelled) {
    Log::Info("LevelSequencer: end sequence (cancelled = {})", Bool(cancelled));
    // Cleared before the request, so that a session ending while the answer is pending is ignored.
    _hasStarted = false;
    _isPaused = false;
    if (!_hasCurrentSequenceId) {
        // A cancelling scene load is already under way (the child left for another screen): it stays.
        if (!cancelled) LoadHub();
        return;
    }
    // Cleared before sending, so that the same id is not closed twice.
    _hasCurrentSequenceId = false;
    Ref<LevelSequencer> self(*this);
    Backend()->UpdateLevelSequence(
        _currentSequenceId, cancelled,
        [self, cancelled](ESequenceRequestFailure failure, const ILevelSessionBackend::Rewards& rewards) {
            if (self) self->OnUpdated(cancelled, failure, rewards);
        });
}

void LevelSequencer::OnUpdated(bool cancelled, ESequenceRequestFailure failure,
                               const ILevelSessionBackend::Rewards& rewards) {
    if (failure != ESequenceRequestFailure::None) {
        Log::Error("Error: {}. LevelSequencer: cannot update level sequence in database.",
                   FailureText(failure));
        LoadHub();
        return;
    }
    IRewardPresenter* presenter = Installed<IRewardPresenter>::Get();
    // With no presenter the rewards are not shown, and a sequence that ran to its end returns
    // straight to the hub.
    if (!presenter) {
        if (!cancelled) LoadHub();
        return;
    }
    // A cancelled sequence's scene load is already under way: its rewards are only counted.
    if (cancelled)
        presenter->ApplyRewards(rewards);
    else
        presenter->ShowRewards(rewards);
}

void LevelSequencer::OnNextLevelError(const std::string&) {
    if (!_hasStarted) return;
    Log::Warning("LevelSequencer: cannot get next level");
    // The failure may come while the hub is still the active scene, as when the first level cannot
    // be fetched; reloading it would serve nothing.
    if (SceneManager::GetActiveScene().name() != SceneLabel::Skate) LoadHub();
}

} // namespace Quillane
