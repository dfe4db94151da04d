#pragma once

#include "platform/media/ICameraSource.h"

#include <filesystem>

namespace Quillane {

// A camera that films one picture file (PNG, JPEG...): every read gives that picture. For tests and
// for a machine without a webcam.
class PictureCameraSource final : public ICameraSource {
public:
    explicit PictureCameraSource(std::filesystem::path path) : _path(std::move(path)) {}

    bool Start(int width, int height) override;
    void Stop() override { _running = false; }
    bool IsRunning() const override { return _running; }
    bool ReadFrame(CameraFrame& frame) override;

    // A picture file as a frame; empty (logged) when it cannot be read.
    static CameraFrame Load(const std::filesystem::path& path);

private:
    std::filesystem::path _path;
    CameraFrame _picture;
    bool _running = false;
};

} // namespace Quillane
