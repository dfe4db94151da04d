#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quillane {

class HubAvatar;
class HubBackCanvas;
class HubFrontCanvas;

// The hub scene's root: ties the canvases to the avatar and clears the reward overlay off the street.
class Hub : public Component {
public:
    Ref<HubAvatar> avatar;
    Ref<HubBackCanvas> backCanvas;
    Ref<HubFrontCanvas> frontCanvas;

protected:
    void Start() override;
};

} // namespace Quillane
