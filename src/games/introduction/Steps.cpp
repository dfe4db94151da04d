/*
 * Numbers and titles the items of the path, then colours them by which one is selected and moves
 * the single arrow and crow onto it. Awake ends in Select, so the first look and later changes
 * take the same route.
 */
#include "games/introduction/Steps.h"

#include "app/Localization.h"
#include "games/introduction/LearningStepsCollection.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"

#include <string>

namespace Quillane {

namespace {

void Dock(RectTransform* object, RectTransform* container) {
    if (!object || !container) return;
    object->SetParent(container, false);
    object->SetAnchoredPosition({0, 0});
}

} // namespace

void Steps::Awake() {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (Text* n = items[i].number.get()) n->SetText(std::to_string(i + 1));
        // An item without a matching step keeps its title; a missing translation gives an empty
        // one.
        if (Text* t = items[i].title.get(); t && collection && i < collection->learningSteps.size())
            t->SetText(
                Localization::GetTextContent(collection->learningSteps[i].titleLocalizationKey).value_or(""));
    }
    Select(_current);
}

void Steps::Select(int step) {
    _current = step;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const StepState& state =
            static_cast<int>(i) == step ? states.activeStepState : states.passiveStepState;
        if (Image* f = items[i].fill.get()) f->SetColor(state.fillImage);
        if (Image* f = items[i].frame.get()) f->SetColor(state.frameImage);
        if (Text* n = items[i].number.get()) n->SetColor(state.idText);
        if (Text* t = items[i].title.get()) t->SetColor(state.titleText);
    }
    // An index out of range leaves all items passive and the arrow and crow where they were,
    // though it is still kept as current.
    if (step < 0 || step >= count()) return;
    const Item& selected = items[static_cast<std::size_t>(step)];
    Dock(arrow.get(), selected.arrowContainer.get());
    Dock(crow.get(), selected.crowContainer.get());
}

} // namespace Quillane
