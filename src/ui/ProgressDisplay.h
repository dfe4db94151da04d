#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace Quillane {

// A row of step marks, the current one in its own colour; it makes the marks it lacks.
class ProgressDisplay : public Component {
public:
    int m_startStep = 0;
    int m_numberOfSteps = 3;
    Color m_selectedColor = Color::White;
    Color m_defaultColor = Color::Gray;
    Sprite m_itemSprite;

    int CurrentStep() const { return currentStep; }
    void SetCurrentStep(int step);

protected:
    void Awake() override;
    void Start() override { Draw(); }

private:
    void Draw();

    int currentStep = -1;
};

} // namespace Quillane
