/*
 * Shows one learning step in the row and hands its tap back to the row. Setup must come before
 * SetState, which takes its colours from the states copied there. Select changes nothing itself:
 * the row answers by calling SetState on its steps, so the marks stay in agreement.
 */
#include "games/introduction/TopStep.h"

#include "app/Localization.h"
#include "games/introduction/LearningStepData.h"
#include "games/introduction/TopSteps.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"

#include <string>

namespace Quillane {

void TopStep::Setup(int number, const LearningStepData& data, const StepStatesCollection& states,
                    TopSteps& row) {
    _number = number;
    _states = states;
    _row = Ref<TopSteps>(row);
    if (Text* t = idText.get()) t->SetText(std::to_string(number + 1));
    if (Text* t = titleText.get())
        t->SetText(Localization::GetTextContent(data.titleLocalizationKey).value_or(""));
    if (Text* t = ageRangeText.get())
        t->SetText(Localization::GetTextContent(data.ageRangeLocalizationKey).value_or(""));
    // The share is read here only; SetState shows or hides the gauge without measuring again.
    if (Image* g = gauge.get()) g->SetFillAmount(data.FinishedShare());
}

void TopStep::SetState(bool active) {
    const StepState& state = active ? _states.activeStepState : _states.passiveStepState;
    if (Image* i = fill.get()) i->SetColor(state.fillImage);
    if (Image* i = frame.get()) i->SetColor(state.frameImage);
    if (Text* t = idText.get()) t->SetColor(state.idText);
    if (Text* t = titleText.get()) t->SetColor(state.titleText);
    if (Text* t = ageRangeText.get()) t->SetColor(state.ageRangeText);
    if (GameObject* g = gaugeObject.get()) g->SetActive(active);
}

void TopStep::Select() {
    // The zero-based number goes back to the row, not the shown one: the step labelled 3 selects
    // 2.
    if (TopSteps* row = _row.get()) row->Select(_number);
}

} // namespace Quillane
