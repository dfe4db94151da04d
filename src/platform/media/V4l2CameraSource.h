#pragma once

#include "platform/media/ICameraSource.h"

#include <string>
#include <vector>

namespace Quillane {

// A webcam through Video4Linux2: YUYV pictures by memory-mapped streaming, read without waiting
// (a frame the driver has not finished is simply not there yet), converted to RGBA.
class V4l2CameraSource final : public ICameraSource {
public:
    explicit V4l2CameraSource(std::string device) : _device(std::move(device)) {}
    ~V4l2CameraSource() override { Stop(); }
    V4l2CameraSource(const V4l2CameraSource&) = delete;
    V4l2CameraSource& operator=(const V4l2CameraSource&) = delete;

    // The capture devices of this machine (/dev/video0, ...), in order; empty without a webcam.
    static std::vector<std::string> Devices();

    bool Start(int width, int height) override;
    void Stop() override;
    bool IsRunning() const override { return _fd >= 0; }
    bool ReadFrame(CameraFrame& frame) override;

    // YUYV (4 bytes per 2 pixels) to RGBA.
    static void YuyvToRgba(const std::uint8_t* yuyv, int width, int height, std::vector<std::uint8_t>& rgba);

private:
    struct Buffer {
        void* start = nullptr;
        std::size_t length = 0;
    };
    bool Fail(const char* what);

    std::string _device;
    int _fd = -1;
    int _width = 0;
    int _height = 0;
    std::vector<Buffer> _buffers;
};

} // namespace Quillane
