#pragma once

#include "platform/core/Component.h"

namespace Quillane {

// Clips the children of its object to the object's rectangle, for drawing and for the pointer.
// showMaskGraphic false hides the object's own graphic while it still clips.
class Mask : public Component {
public:
    bool showMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { _showMaskGraphic = show; }

private:
    bool _showMaskGraphic = true;
};

} // namespace Quillane
