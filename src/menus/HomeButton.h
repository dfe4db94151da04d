#pragma once

#include "platform/core/Component.h"

namespace Quillane {

// The menu's way home: from the level menu back to where it was opened from, elsewhere the hub.
class HomeButton : public Component {
public:
    void OnClick();

protected:
    void Start() override;
};

} // namespace Quillane
