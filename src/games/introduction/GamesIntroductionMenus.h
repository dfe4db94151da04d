#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

// Switches between the selection menu (steps and cartridges) and the methodology menu; the selection
// menu shows at wake-up.
class GamesIntroductionMenus : public Component {
public:
    void ShowSelectionMenu() { Show(true); }
    void ShowMethodologyMenu() { Show(false); }

    Ref<GameObject> selectionMenu;
    Ref<GameObject> methodologyMenu;

protected:
    void Awake() override { ShowSelectionMenu(); }

private:
    void Show(bool selection);
};

} // namespace Quillane
