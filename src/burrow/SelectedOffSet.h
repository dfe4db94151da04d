#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class MenuCellView;

// Marks the chosen cell of the backgrounds menu: its icon greyed and not tappable; the cell chosen
// before gets its white icon and its tap back.
class SelectedOffSet : public Component {
public:
    static constexpr Color SelectedColor{0.5f, 0.5f, 0.5f, 1};

    Ref<MenuCellView> selected;

    void Select(MenuCellView& cell);
};

} // namespace Quillane
