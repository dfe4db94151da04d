#pragma once

#include "games/introduction/LearningStepsCollection.h"
#include "games/introduction/StepStatesCollection.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <memory>
#include <vector>

namespace Quillane {

class MiniGameCartridges;
class TopStep;

// The row of step cartridges: at wake-up each takes its step, then step 0 is selected; selecting a step
// marks it and rebuilds the mini-game cartridges for it.
class TopSteps : public Component {
public:
    void Select(int step);
    int selected() const { return _selected; }

    std::vector<Ref<TopStep>> steps;
    std::shared_ptr<LearningStepsCollection> collection;
    StepStatesCollection states;
    Ref<MiniGameCartridges> cartridges;

protected:
    void Awake() override;

private:
    int _selected = 0;
};

} // namespace Quillane
