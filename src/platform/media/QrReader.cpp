/*
 * Checks a frame's size, then lets ZXing search it for QR codes alone, trading speed for a more
 * thorough search.
 */
#include "platform/media/QrReader.h"

#include <ZXing/ReadBarcode.h>

namespace Quillane {

std::optional<std::string> QrReader::Read(const CameraFrame& frame) {
    // The view only points at the pixels, so a short buffer would be read past its end; 640 x 480
    // needs 1228800 bytes.
    if (frame.empty() || frame.rgba.size() < static_cast<std::size_t>(frame.width) * frame.height * 4)
        return std::nullopt;
    const ZXing::ImageView view(frame.rgba.data(), frame.width, frame.height, ZXing::ImageFormat::RGBX);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid()) return std::nullopt;
    return result.text();
}

} // namespace Quillane
