#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/media/Mp4WriterSettings.h"

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

namespace Quillane {

// Writes an MP4 file (FFmpeg): H.264 pictures and AAC sound, each committed with its time in
// nanoseconds from the start of the recording. Pictures may come at any pace (a still card held for
// seconds, or 30 a second); each lasts until the next one, the last one until the sound ends.
// Sound is kept gapless: a buffer stamped a little before the end of what was written follows it at
// once (capture clocks jitter), one stamped well after it is preceded by silence.
// Not thread-safe: one thread commits (others hand it their buffers).
class Mp4Writer {
public:
    // A gap in the stamped sound longer than this is filled with silence; shorter ones are closed.
    static constexpr std::int64_t SoundGapNs = 20'000'000;

    // nullptr and a readable reason when the file cannot be made or an encoder is missing.
    static std::unique_ptr<Mp4Writer> Open(const std::filesystem::path& file,
                                           const Mp4WriterSettings& settings, std::string& error);
    ~Mp4Writer();
    Mp4Writer(const Mp4Writer&) = delete;
    Mp4Writer& operator=(const Mp4Writer&) = delete;

    const Mp4WriterSettings& settings() const { return _settings; }

    // One picture, width × height RGBA pixels, shown from timeNs on. A picture stamped at or before the
    // previous one is shown right after it. False (error() says why) on a wrong size or encoder fault.
    bool CommitFrame(std::span<const std::uint8_t> rgba, std::int64_t timeNs);
    // Interleaved float samples in the settings' channel count, starting at timeNs.
    bool CommitSamples(std::span<const float> interleaved, std::int64_t timeNs);
    // Drains the encoders and completes the file; nothing can be committed after.
    bool Finish();

    // Length of the sound written so far, in nanoseconds.
    std::int64_t soundEndNs() const;
    const std::string& error() const { return _error; }

private:
    explicit Mp4Writer(const Mp4WriterSettings& settings) : _settings(settings) {}
    bool OpenVideo();
    bool OpenAudio();
    bool Fail(std::string what, int code);
    bool EncodeVideo(AVFrame* frame);
    bool EncodeAudio(AVFrame* frame);
    bool WriteVideoPacket(AVPacket* packet, std::int64_t nextPts);
    bool FlushAudio(bool last);
    void AppendSilence(std::int64_t frames);

    Mp4WriterSettings _settings;
    std::filesystem::path _path; // set once the file exists
    AVFormatContext* _format = nullptr;
    AVCodecContext* _video = nullptr;
    AVCodecContext* _audio = nullptr;
    AVStream* _videoStream = nullptr;
    AVStream* _audioStream = nullptr;
    AVFrame* _picture = nullptr;
    AVFrame* _sound = nullptr;
    AVPacket* _packet = nullptr;
    AVPacket* _held = nullptr; // the last picture's packet, written once its duration is known
    SwsContext* _scaler = nullptr;
    bool _holding = false;
    bool _finished = false;
    std::int64_t _lastPicturePts = -1;        // in the video encoder's time base
    std::int64_t _soundFrames = 0;            // sample frames handed to the encoder
    std::vector<std::vector<float>> _pending; // per channel, samples not yet a whole encoder frame
    std::string _error;
};

} // namespace Quillane
