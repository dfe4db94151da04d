#pragma once

#include "platform/gui/HorizontalOrVerticalLayoutGroup.h"

namespace Quillane {

// Children one under the other, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

} // namespace Quillane
