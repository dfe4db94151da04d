/*
 * Lets code that holds the pod reach the hint giver, the level manager and the pea spawner through
 * one component of shared references.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace Quillane {

class HangmanLevelManager;
class Pea;
class PeaSpawner;
class PeapodHintGiver;

// Links the parts of the dictation scene.
class HangmanSetter : public Component {
public:
    Ref<PeapodHintGiver> _hintGiver;
    Ref<HangmanLevelManager> _levelManager;
    Ref<PeaSpawner> _peaSpawner;

    std::vector<Pea*> GetActivePeas() const;
    void StartPlayPhase();
    void StopPlayPhase();
};

} // namespace Quillane
