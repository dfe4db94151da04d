#pragma once

#include "games/introduction/StepStatesCollection.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class Image;
class Text;
class TopSteps;
struct LearningStepData;

// A step's cartridge in the row: its number, title and age range, and (selected) how much of it the
// family has played from the cartridges.
class TopStep : public Component {
public:
    void Setup(int number, const LearningStepData& data, const StepStatesCollection& states, TopSteps& row);
    void SetState(bool active);
    // Its button: the row selects this step.
    void Select();

    int number() const { return _number; }

    Ref<Image> fill;
    Ref<Image> frame;
    Ref<Text> idText;
    Ref<Text> titleText;
    Ref<Text> ageRangeText;
    Ref<Image> gauge;
    Ref<GameObject> gaugeObject;

private:
    int _number = 0;
    StepStatesCollection _states;
    Ref<TopSteps> _row;
};

} // namespace Quillane
