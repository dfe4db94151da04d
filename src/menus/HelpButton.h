#pragma once

#include "platform/core/Component.h"

namespace Quillane {

// The menu's help: the onboarding slideshow, which brings the child back to the hub.
class HelpButton : public Component {
public:
    void OnClick();

protected:
    void Start() override;
};

} // namespace Quillane
