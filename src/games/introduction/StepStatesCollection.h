#pragma once

#include "platform/core/Math.h"

namespace Quillane {

// The colours of a step in one state: background, frame, number, title, age range.
struct StepState {
    Color fillImage = Color::White;
    Color frameImage = Color::White;
    Color idText = Color::Black;
    Color titleText = Color::Black;
    Color ageRangeText = Color::Black;
};

// The selected step's look and the others'.
struct StepStatesCollection {
    StepState passiveStepState;
    StepState activeStepState;
};

} // namespace Quillane
