#pragma once

#include "platform/media/CameraFrame.h"

namespace Quillane {

// A camera the game reads pictures from (the sign-in QR view). Started at a requested size (the
// device picks the nearest it has), polled once a frame, stopped and released when done.
class ICameraSource {
public:
    virtual ~ICameraSource() = default;
    // False (logged) when the camera cannot start.
    virtual bool Start(int width, int height) = 0;
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
    // The newest picture since the last call into `frame`; false when none came.
    virtual bool ReadFrame(CameraFrame& frame) = 0;
};

} // namespace Quillane
