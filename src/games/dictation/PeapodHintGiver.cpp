/*
 * Decides when to help, from two idle clocks and a count of mistakes. Update advances the clocks
 * only while the play phase counts, no pea is hinted and none is being dragged; the Record methods
 * reset them or count. Either path can end in StartHint, which finds the next right pea and runs
 * HintLoop on it until StopHint or the last round.
 */
#include "games/dictation/PeapodHintGiver.h"

#include "games/dictation/HangmanSetter.h"
#include "games/dictation/Pea.h"
#include "games/dictation/PeaMovement.h"
#include "games/dictation/Peapod.h"
#include "games/framework/SquashBump.h"
#include "platform/core/Time.h"

namespace Quillane {

void PeapodHintGiver::StartPlayPhase() {
    _inactiveTime = _inactiveTimeBump = 0;
    _counting = true;
    _currentHintedPea.reset();
    StopHint();
}

void PeapodHintGiver::StopPlayPhase() {
    _inactiveTime = _inactiveTimeBump = 0;
    _counting = false;
    _currentHintedPea.reset();
    StopHint();
}

void PeapodHintGiver::RecordAction() {
    _inactiveTime = _inactiveTimeBump = 0;
}

void PeapodHintGiver::BumpImage() {
    // The picture is hidden while the instruction plays: nothing to bump then.
    SquashBump* bump = _wordImageBump.get();
    if (bump && bump->gameObject().activeInHierarchy()) bump->StartBumpLoop(_times, _errorDelay);
}

void PeapodHintGiver::RecordError() {
    ++_errorCount;
    // With the defaults the first mistake does nothing, the second bumps the picture, and the
    // third bumps it again and starts a hint, which sets the count back to 0.
    if (_errorCount >= _bumpImageAfterErrors) BumpImage();
    if (_errorCount >= _maxErrors) StartHint();
}

void PeapodHintGiver::RecordSuccess() {
    _errorCount = 0;
    _currentHintedPea.reset();
    StopHint();
}

void PeapodHintGiver::StopHint() {
    _hint.Stop();
}

void PeapodHintGiver::StartHint() {
    _errorCount = 0;
    // The clocks restart even if no pea is found below, so an idle search is tried again only
    // after another full wait.
    _inactiveTime = _inactiveTimeBump = 0;
    Peapod* pod = _peapod.get();
    HangmanSetter* setter = pod ? pod->_hangmanSetter.get() : nullptr;
    if (!setter) return;
    for (Pea* pea : setter->GetActivePeas()) {
        // The interactable test passes over peas already settled in a slot, which could otherwise
        // match when the word repeats a phoneme.
        if (!pea->movement || !pea->movement->interactable || !pod->IsNextPea(*pea)) continue;
        _currentHintedPea = Ref<Pea>(*pea);
        StopHint();
        _hint = StartTask(HintLoop(pea->bump));
        return;
    }
}

Task PeapodHintGiver::HintLoop(Ref<SquashBump> bump) {
    // Each round is two bumps 0.25 s apart and then a 2 s pause, so ten rounds last 22.5 s. The
    // Ref is tested before each bump because it may empty during a wait.
    for (int i = 0; i < 10; ++i) {
        if (bump) bump->Bump();
        co_await WaitSeconds{_delay1};
        if (bump) bump->Bump();
        co_await WaitSeconds{_delay2};
    }
}

void PeapodHintGiver::Update() {
    // A hinted pea holds the clocks even after HintLoop has run out, until a success or a change
    // of play phase clears it.
    if (!_counting || _currentHintedPea || PeaMovement::Dragged()) return;
    const float dt = Time::deltaTime();
    _inactiveTime += dt;
    _inactiveTimeBump += dt;
    // With the defaults the picture bumps after about 4 s and 8 s of idling, and the hint comes at
    // 10 s.
    if (_inactiveTimeBump >= _bumpImageInactiveTime) {
        BumpImage();
        _inactiveTimeBump = 0;
    }
    if (_inactiveTime >= _maxInactiveTime) StartHint();
}

} // namespace Quillane
