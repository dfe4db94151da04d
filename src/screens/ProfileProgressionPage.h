#pragma once

#include "platform/core/Component.h"

namespace Quillane {

// A page of the parents' dashboard; it shows the shown child's figures when asked.
class ProfileProgressionPage : public Component {
public:
    virtual void UpdateDisplay() = 0;
};

} // namespace Quillane
