#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class Canvas;

// What shows the overlay: its canvas, drawn above every scene's screens (and below the loading screen
// and the modals). Off while the overlay is hidden.
class RewardsCamera : public Component {
public:
    static constexpr int SortingOrder = 880;
    Ref<Canvas> camera;
};

} // namespace Quillane
