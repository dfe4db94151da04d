#pragma once

#include "platform/media/CameraFrame.h"

#include <optional>
#include <string>

namespace Quillane {

// Reads the QR code a camera picture shows (zxing-cpp).
class QrReader {
public:
    // The code's text (UTF-8), or nothing when the picture holds no readable QR code.
    static std::optional<std::string> Read(const CameraFrame& frame);
};

} // namespace Quillane
