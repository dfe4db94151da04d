#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace Quillane {

// Reads the frames of a video file, one at a time, as RGBA pixels (FFmpeg).
class VideoDecoder {
public:
    // nullptr and a readable reason when the file is missing or holds no decodable video.
    static std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& file, std::string& error);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }

    // The next frame into rgba (width × height × 4 bytes) and its time in seconds;
    // false at the end of the stream or on a decoding error.
    bool NextFrame(std::vector<std::uint8_t>& rgba, double& seconds);

    // Back to the first frame, for a reader that loops; false when the file cannot seek.
    bool Rewind();

private:
    VideoDecoder() = default;
    bool ReceiveFrame(std::vector<std::uint8_t>& rgba, double& seconds);

    AVFormatContext* _format = nullptr;
    AVCodecContext* _codec = nullptr;
    AVFrame* _frame = nullptr;
    AVPacket* _packet = nullptr;
    SwsContext* _scaler = nullptr;
    int _stream = -1;
    int _width = 0;
    int _height = 0;
    double _timeBase = 0.0;
    bool _draining = false;
};

} // namespace Quillane
