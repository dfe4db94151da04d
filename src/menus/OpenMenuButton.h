#pragma once

#include "platform/core/Component.h"

namespace Quillane {

// The overlay's round button: opens the menu, or closes it when it is open.
class OpenMenuButton : public Component {
public:
    void OnClick();

protected:
    void Start() override;
};

} // namespace Quillane
