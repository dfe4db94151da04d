#pragma once

#include "platform/media/ICameraFactory.h"

#include <functional>
#include <memory>

namespace Quillane::Testing {

// The cameras a test gives a machine: as many as `count` says, each one what `open` makes.
class FakeCameras final : public ICameraFactory {
public:
    FakeCameras(std::function<int()> count, std::function<std::unique_ptr<ICameraSource>(int)> open)
        : _count(std::move(count)), _open(std::move(open)) {}
    int CameraCount() override { return _count(); }
    std::unique_ptr<ICameraSource> OpenCamera(int index) override { return _open(index); }

private:
    std::function<int()> _count;
    std::function<std::unique_ptr<ICameraSource>(int)> _open;
};

} // namespace Quillane::Testing
