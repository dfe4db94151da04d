#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <vector>

namespace Quillane {

class Text;

// One phase in the dashboard's row of phases: its arrow and its highlight only when it is the child's.
class ProfileProgressionHeaderLevel : public Component {
public:
    void SetSelected(bool selected);

    Ref<GameObject> arrow;
    Ref<GameObject> selectedBackground;
    std::vector<Ref<Text>> texts;
    Color m_selectedColor = Color::White;
    Color m_notSelectedColor = Color::Black;
};

} // namespace Quillane
