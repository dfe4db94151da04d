#pragma once

#include "platform/gui/HorizontalOrVerticalLayoutGroup.h"

namespace Quillane {

// Children side by side, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

} // namespace Quillane
