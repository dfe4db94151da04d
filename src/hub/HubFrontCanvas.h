#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string_view>

namespace Quillane {

class HubEatButton;
class Selectable;
class Text;

// The hub's buttons in front of the street: the logged-in child's actions (shown to a child of an
// account, not to a guest), the feed button and the error box.
class HubFrontCanvas : public Component {
public:
    Ref<GameObject> actions;
    Ref<GameObject> feedButton; // holds eatButton
    Ref<HubEatButton> eatButton;
    Ref<Selectable> eatSelectable;
    Ref<Text> fruitCount; // how many fruit the child holds, beside the feed button
    Ref<GameObject> errorContainer;
    Ref<Text> errorText;

    // The feed button can be used without a child, or while the child holds a fruit.
    void CheckEatButtonState();
    void ShowError(std::string_view text);

protected:
    void Start() override;
};

} // namespace Quillane
