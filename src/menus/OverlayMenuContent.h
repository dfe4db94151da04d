#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace Quillane {

class GameObject;

// The menu's arrangement, chosen each time it opens: a guest gets the free layout and the elements
// meant for guests only (the way to sign in), a signed-in family the other layout.
class OverlayMenuContent : public Component {
public:
    std::vector<Ref<GameObject>> guestModeOnlyElements;
    Ref<GameObject> freeLayout;
    Ref<GameObject> subLayout;

    void Refresh();
};

} // namespace Quillane
