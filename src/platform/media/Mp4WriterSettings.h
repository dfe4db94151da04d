#pragma once

#include <cstdint>

namespace Quillane {

// The shape of a recorded video: H.264 pictures of the given size, AAC sound of the given format.
struct Mp4WriterSettings {
    int width = 1280; // even: the pictures are stored 4:2:0
    int height = 720;
    int framesPerSecond = 30;
    std::int64_t videoBitRate = 5909760; // bits per second
    int keyFrameInterval = 3;            // a key frame every this many frames
    int sampleRate = 48000;
    int channels = 2;
};

} // namespace Quillane
