/*
 * Gives the pod's parts access to the peas in play and passes the play phase on to the hint giver,
 * doing nothing for a link that is not set.
 */
#include "games/dictation/HangmanSetter.h"

#include "games/dictation/Pea.h"
#include "games/dictation/PeaSpawner.h"
#include "games/dictation/PeapodHintGiver.h"

namespace Quillane {

std::vector<Pea*> HangmanSetter::GetActivePeas() const {
    std::vector<Pea*> peas;
    // Without a spawner the list is empty; entries whose pea is gone are skipped.
    if (PeaSpawner* spawner = _peaSpawner.get())
        for (auto& pea : spawner->activePeas)
            if (Pea* p = pea.get()) peas.push_back(p);
    return peas;
}

void HangmanSetter::StartPlayPhase() {
    if (PeapodHintGiver* hints = _hintGiver.get()) hints->StartPlayPhase();
}

void HangmanSetter::StopPlayPhase() {
    if (PeapodHintGiver* hints = _hintGiver.get()) hints->StopPlayPhase();
}

} // namespace Quillane
