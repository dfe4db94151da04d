#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>

namespace Quillane::Tools {

// Feeds raw BGRA frames to the ffmpeg command, which encodes H.264 (yuv420p) into an MP4 file.
// The file appears at its path only once the encoding has succeeded.
class VideoEncoder {
public:
    VideoEncoder(const std::filesystem::path& output, int width, int height, int fps);
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    // One frame of width × height pixels, 4 bytes each, rows `stride` bytes apart.
    void Write(const unsigned char* pixels, int stride);
    // Waits for ffmpeg and moves the file into place; throws when encoding failed.
    void Finish();

private:
    void Abort();

    std::filesystem::path _output;
    std::filesystem::path _partial;
    int _width;
    int _height;
    int _pipe = -1;
    pid_t _process = -1;
};

} // namespace Quillane::Tools
