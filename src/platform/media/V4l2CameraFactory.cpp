/*
 * Counts and opens cameras by their position in the V4L2 device list.
 */
#include "platform/media/V4l2CameraFactory.h"

#include "platform/media/V4l2CameraSource.h"

namespace Quillane {

int V4l2CameraFactory::CameraCount() {
    return static_cast<int>(V4l2CameraSource::Devices().size());
}

std::unique_ptr<ICameraSource> V4l2CameraFactory::OpenCamera(int index) {
    // Listed afresh on each call, so an index from an earlier count may now be out of range or
    // mean another device.
    const auto devices = V4l2CameraSource::Devices();
    if (index < 0 || index >= static_cast<int>(devices.size())) return nullptr;
    return std::make_unique<V4l2CameraSource>(devices[static_cast<std::size_t>(index)]);
}

} // namespace Quillane
