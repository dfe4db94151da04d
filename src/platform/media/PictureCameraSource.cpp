/*
 * Decodes the file once in Start and gives a copy of that picture to each read while running.
 */
#include "platform/media/PictureCameraSource.h"

#include "platform/media/PictureDecoder.h"

namespace Quillane {

CameraFrame PictureCameraSource::Load(const std::filesystem::path& path) {
    return PictureDecoder::DecodeFile(path);
}

// The requested size is ignored: frames keep the file's own.
bool PictureCameraSource::Start(int, int) {
    _picture = Load(_path);
    _running = !_picture.empty();
    return _running;
}

bool PictureCameraSource::ReadFrame(CameraFrame& frame) {
    if (!_running) return false;
    frame = _picture;
    return true;
}

} // namespace Quillane
