#pragma once

#include "platform/media/ICameraFactory.h"

namespace Quillane {

// The machine's Video4Linux2 capture devices, in their order (/dev/video0, ...).
class V4l2CameraFactory final : public ICameraFactory {
public:
    int CameraCount() override;
    std::unique_ptr<ICameraSource> OpenCamera(int index) override;
};

} // namespace Quillane
