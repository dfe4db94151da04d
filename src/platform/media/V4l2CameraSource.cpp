/*
 * Finds webcams and streams their pictures as RGBA. Start opens the device, agrees on a YUYV size
 * with the driver, maps the driver's buffers into memory and queues them; ReadFrame takes filled
 * buffers out, converts them and queues them again; Stop undoes it all. _fd is the shared state:
 * -1 means stopped. A step that fails in Start goes through Fail, which leaves the source stopped.
 */
#include "platform/media/V4l2CameraSource.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace Quillane {

namespace {

constexpr unsigned BufferCount = 4;

// Repeats a call that a signal interrupted (EINTR), so that callers need not handle it.
int Ioctl(int fd, unsigned long request, void* argument) {
    int result;
    do
        result = ioctl(fd, request, argument);
    while (result == -1 && errno == EINTR);
    return result;
}

bool CanCapture(const std::string& device) {
    const int fd = open(device.c_str(), O_RDWR | O_NONBLOCK);
    if (fd < 0) return false;
    v4l2_capability capability{};
    // device_caps describes this one node, while a webcam can have further nodes that deliver no
    // pictures. Start needs streaming for its mapped buffers.
    const bool ok = Ioctl(fd, VIDIOC_QUERYCAP, &capability) == 0 &&
                    (capability.device_caps & V4L2_CAP_VIDEO_CAPTURE) &&
                    (capability.device_caps & V4L2_CAP_STREAMING);
    close(fd);
    return ok;
}

std::uint8_t Clamp(int value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

} // namespace

std::vector<std::string> V4l2CameraSource::Devices() {
    std::vector<std::string> devices;
    std::error_code error;
    // Opened with an error code, the iterator starts at its end when /dev cannot be read, so the
    // list is empty.
    for (const auto& entry : std::filesystem::directory_iterator("/dev", error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("video") && CanCapture(entry.path().string()))
            devices.push_back(entry.path().string());
    }
    // video2 before video10.
    std::sort(devices.begin(), devices.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return devices;
}

bool V4l2CameraSource::Fail(const char* what) {
    // Logged before Stop, whose own system calls can change errno.
    Log::Error("Camera {}: {} failed ({})", _device, what, std::strerror(errno));
    Stop();
    return false;
}

bool V4l2CameraSource::Start(int width, int height) {
    Stop();
    _fd = open(_device.c_str(), O_RDWR | O_NONBLOCK);
    if (_fd < 0) return Fail("open");
    v4l2_format format{};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    format.fmt.pix.width = static_cast<unsigned>(std::max(width, 1));
    format.fmt.pix.height = static_cast<unsigned>(std::max(height, 1));
    format.fmt.pix.pixelformat = V4L2_PIX_FMT_YUYV;
    format.fmt.pix.field = V4L2_FIELD_NONE;
    if (Ioctl(_fd, VIDIOC_S_FMT, &format) != 0) return Fail("format");
    if (format.fmt.pix.pixelformat != V4L2_PIX_FMT_YUYV) {
        // The ioctl succeeded, but the driver chose another format, so errno is set by hand for
        // the message in Fail.
        errno = ENOTSUP;
        return Fail("YUYV pictures");
    }
    // The driver may change the requested size to one it supports; ReadFrame relies on the size it
    // answered.
    _width = static_cast<int>(format.fmt.pix.width);
    _height = static_cast<int>(format.fmt.pix.height);

    v4l2_requestbuffers request{};
    request.count = BufferCount;
    request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    request.memory = V4L2_MEMORY_MMAP;
    if (Ioctl(_fd, VIDIOC_REQBUFS, &request) != 0 || request.count == 0) return Fail("buffers");
    // The driver may grant another number of buffers than asked for, so the loop follows its
    // answer.
    for (unsigned i = 0; i < request.count; ++i) {
        v4l2_buffer buffer{};
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        buffer.index = i;
        if (Ioctl(_fd, VIDIOC_QUERYBUF, &buffer) != 0) return Fail("buffer query");
        void* start = mmap(nullptr, buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, _fd, buffer.m.offset);
        if (start == MAP_FAILED) return Fail("mmap");
        // Recorded before it is queued, so that Stop unmaps it even if the queueing fails.
        _buffers.push_back({start, buffer.length});
        if (Ioctl(_fd, VIDIOC_QBUF, &buffer) != 0) return Fail("queue");
    }
    v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (Ioctl(_fd, VIDIOC_STREAMON, &type) != 0) return Fail("stream on");
    Log::Info("Camera {} started at {}x{}", _device, _width, _height);
    return true;
}

void V4l2CameraSource::Stop() {
    if (_fd < 0) return;
    v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    Ioctl(_fd, VIDIOC_STREAMOFF, &type);
    for (const Buffer& buffer : _buffers)
        munmap(buffer.start, buffer.length);
    _buffers.clear();
    close(_fd);
    _fd = -1;
}

bool V4l2CameraSource::ReadFrame(CameraFrame& frame) {
    if (_fd < 0) return false;
    bool got = false;
    // Drain what is ready and keep only the newest picture.
    for (;;) {
        v4l2_buffer buffer{};
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        if (Ioctl(_fd, VIDIOC_DQBUF, &buffer) != 0) {
            if (errno != EAGAIN) Log::Warning("Camera {}: no picture ({})", _device, std::strerror(errno));
            break;
        }
        // Two bytes per pixel: 640x480 needs 614400 bytes. A shorter picture is not converted, but
        // its buffer still goes back to the driver.
        const std::size_t needed = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 2;
        if (buffer.index < _buffers.size() && buffer.bytesused >= needed) {
            YuyvToRgba(static_cast<const std::uint8_t*>(_buffers[buffer.index].start), _width, _height,
                       frame.rgba);
            frame.width = _width;
            frame.height = _height;
            got = true;
        }
        // Done after the conversion, since the driver may overwrite a queued buffer. Without it
        // the driver would run out of buffers to fill.
        Ioctl(_fd, VIDIOC_QBUF, &buffer);
    }
    return got;
}

void V4l2CameraSource::YuyvToRgba(const std::uint8_t* yuyv, int width, int height,
                                  std::vector<std::uint8_t>& rgba) {
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    std::uint8_t* out = rgba.data();
    const std::size_t pairs = static_cast<std::size_t>(width / 2) * static_cast<std::size_t>(height);
    for (std::size_t i = 0; i < pairs; ++i, yuyv += 4) {
        // One U and one V serve two pixels. Bytes 82, 90, 82, 240 give u = -38 and v = 112, and
        // both pixels turn red: 65604 >> 8 is 256, clamped to 255, with green 1 and blue 0.
        const int u = yuyv[1] - 128, v = yuyv[3] - 128;
        for (const int y : {yuyv[0], yuyv[2]}) {
            const int c = y - 16;
            *out++ = Clamp((298 * c + 409 * v + 128) >> 8);
            *out++ = Clamp((298 * c - 100 * u - 208 * v + 128) >> 8);
            *out++ = Clamp((298 * c + 516 * u + 128) >> 8);
            *out++ = 255;
        }
    }
}

} // namespace Quillane
