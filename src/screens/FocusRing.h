#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

// Shows a ring around a control while it has the keyboard (Tab moves it), so a parent at a desktop
// always sees where Enter goes. The ring is a sibling drawn before the control.
class FocusRing : public Component {
public:
    Ref<GameObject> ring;

protected:
    void LateUpdate() override;
    void OnDisable() override;
};

} // namespace Quillane
