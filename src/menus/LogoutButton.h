#pragma once

#include "platform/core/Component.h"

namespace Quillane {

// The menu's log-out: a guest confirms first; a family goes back to choosing who plays.
class LogoutButton : public Component {
public:
    void OnClick();

protected:
    void Start() override;
};

} // namespace Quillane
