/*
 * Plays a video file as a looping camera: Start opens a VideoDecoder, whose presence is the
 * running state, and each ReadFrame takes its next picture. The size asked of Start is ignored;
 * pictures keep the video's own.
 */
#include "platform/media/VideoCameraSource.h"

#include "platform/core/Log.h"
#include "platform/media/VideoDecoder.h"

namespace Quillane {

VideoCameraSource::VideoCameraSource(std::filesystem::path path) : _path(std::move(path)) {
}

// Defined here, where VideoDecoder is a complete type, as the unique_ptr needs to delete it.
VideoCameraSource::~VideoCameraSource() = default;

bool VideoCameraSource::Start(int, int) {
    Stop();
    std::string error;
    _decoder = VideoDecoder::Open(_path, error);
    if (!_decoder) Log::Error("Camera video unreadable: {}", error);
    return _decoder != nullptr;
}

void VideoCameraSource::Stop() {
    _decoder.reset();
}

bool VideoCameraSource::IsRunning() const {
    return _decoder != nullptr;
}

bool VideoCameraSource::ReadFrame(CameraFrame& frame) {
    if (!_decoder) return false;
    double seconds = 0.0;
    // After the last picture, from the start again.
    if (!_decoder->NextFrame(frame.rgba, seconds) &&
        !(_decoder->Rewind() && _decoder->NextFrame(frame.rgba, seconds)))
        return false;
    frame.width = _decoder->width();
    frame.height = _decoder->height();
    return true;
}

} // namespace Quillane
