#pragma once

#include "platform/media/ICameraSource.h"

#include <filesystem>
#include <memory>

namespace Quillane {

class VideoDecoder;

// A camera that films a video file (FFmpeg): each read gives the next picture, from the start again
// after the last. For tests of what a moving camera sees, and for demonstrations without a webcam.
class VideoCameraSource final : public ICameraSource {
public:
    explicit VideoCameraSource(std::filesystem::path path);
    ~VideoCameraSource() override;
    VideoCameraSource(const VideoCameraSource&) = delete;
    VideoCameraSource& operator=(const VideoCameraSource&) = delete;

    bool Start(int width, int height) override;
    void Stop() override;
    bool IsRunning() const override;
    bool ReadFrame(CameraFrame& frame) override;

private:
    std::filesystem::path _path;
    std::unique_ptr<VideoDecoder> _decoder;
};

} // namespace Quillane
