/*
 * Binds each step cartridge to its learning step and keeps marks and mini-game list in line with
 * the selection.
 */
#include "games/introduction/TopSteps.h"

#include "games/introduction/MiniGameCartridges.h"
#include "games/introduction/TopStep.h"

namespace Quillane {

void TopSteps::Awake() {
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (TopStep* step = steps[i].get(); step && collection && i < collection->learningSteps.size())
            step->Setup(static_cast<int>(i), collection->learningSteps[i], states, *this);
    // Comes after the Setup calls, since Select compares the numbers and uses the colours they
    // store.
    Select(0);
}

void TopSteps::Select(int step) {
    _selected = step;
    for (const Ref<TopStep>& each : steps)
        if (TopStep* s = each.get()) s->SetState(s->number() == step);
    // An index outside the collection still updates the marks but leaves the mini-game list as it
    // was.
    if (!collection || step < 0 || static_cast<std::size_t>(step) >= collection->learningSteps.size()) return;
    if (MiniGameCartridges* list = cartridges.get())
        list->Rebuild(collection->learningSteps[static_cast<std::size_t>(step)]);
}

} // namespace Quillane
