/*
 * Redraws a row of images from the step number. Waking, starting and setting a step end in one
 * draw, which tops up the image children, then colours and shows them by index.
 */
#include "ui/ProgressDisplay.h"

#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"

#include <cstdio>

namespace Quillane {

void ProgressDisplay::Awake() {
    currentStep = m_startStep;
    Draw();
}

void ProgressDisplay::SetCurrentStep(int step) {
    currentStep = step;
    Draw();
}

void ProgressDisplay::Draw() {
    // Hidden images are gathered too, so marks switched off by a lower step count are reused, not
    // created again.
    std::vector<Image*> items = gameObject().GetComponentsInChildren<Image>(true);
    while (static_cast<int>(items.size()) < m_numberOfSteps) {
        char name[24];
        std::snprintf(name, sizeof name, "Item %03d", static_cast<int>(items.size()));
        GameObject& item = GameObject::CreateWithTransform<RectTransform>(name, &gameObject().scene());
        item.transform().SetParent(&transform(), false);
        auto& image = item.AddComponent<Image>();
        image.SetSprite(m_itemSprite);
        items.push_back(&image);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int index = static_cast<int>(i);
        // With three steps, a current step of -1 or 3 highlights no visible mark.
        items[i]->SetColor(index == currentStep ? m_selectedColor : m_defaultColor);
        items[i]->gameObject().SetActive(index < m_numberOfSteps);
    }
}

} // namespace Quillane
