#pragma once

#include "platform/media/ICameraSource.h"

#include <memory>

namespace Quillane {

// The cameras of this machine, as the screens see them: how many, and one by index. The composition
// root installs the platform's (Installed<ICameraFactory>).
class ICameraFactory {
public:
    virtual ~ICameraFactory() = default;
    virtual int CameraCount() = 0;
    // nullptr when there is no camera at that index.
    virtual std::unique_ptr<ICameraSource> OpenCamera(int index) = 0;
};

} // namespace Quillane
