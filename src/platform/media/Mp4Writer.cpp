/*
 * Encodes RGBA pictures and interleaved float sound into one MP4 file through FFmpeg. Open builds
 * both encoders and writes the header; CommitFrame and CommitSamples feed them, and Finish drains
 * them and writes the trailer. A video packet is held until the next one arrives, because only
 * then is its duration known, while sound waits in one plane per channel until it fills an encoder
 * frame. Failures leave their text in _error, and a writer destroyed before Finish succeeds
 * removes its file.
 */
#include "platform/media/Mp4Writer.h"

#include <algorithm>

#include "platform/media/FfmpegError.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace Quillane {

namespace {

constexpr std::int64_t NsPerSecond = 1'000'000'000;
// The video track's clock: the usual MP4 one, fine enough for pictures stamped to the millisecond.
constexpr AVRational VideoTimeBase{1, 90000};
// In ticks of VideoTimeBase: 90000 / 1000.
constexpr std::int64_t OneMillisecond = 90;

} // namespace

// Each refusal fills `error` and returns null; the half-built writer is then destroyed, and its
// destructor releases whatever had been made.
std::unique_ptr<Mp4Writer> Mp4Writer::Open(const std::filesystem::path& file,
                                           const Mp4WriterSettings& settings, std::string& error) {
    av_log_set_level(AV_LOG_ERROR); // the encoders' chatter stays out of the game's output
    std::unique_ptr<Mp4Writer> writer(new Mp4Writer(settings));
    const auto refuse = [&](std::string why) {
        error = file.string() + ": " + why;
        return nullptr;
    };
    // YUV 4:2:0 keeps one colour sample for each 2x2 block of pixels, hence the even sides.
    if (settings.width <= 0 || settings.height <= 0 || settings.width % 2 != 0 || settings.height % 2 != 0)
        return refuse("the picture size must be even and positive");
    if (settings.framesPerSecond <= 0 || settings.keyFrameInterval <= 0 || settings.videoBitRate <= 0)
        return refuse("the frame rate, key frame interval and bit rate must be positive");
    if (settings.sampleRate <= 0 || settings.channels < 1 || settings.channels > 2)
        return refuse("the sound must be mono or stereo at a positive rate");
    int code = avformat_alloc_output_context2(&writer->_format, nullptr, "mp4", file.c_str());
    if (code < 0 || writer->_format == nullptr) return refuse(AvError(code));
    // Both streams must exist before the header is written. Opening the encoders ahead of the file
    // also means that a missing encoder leaves the disk untouched.
    if (!writer->OpenVideo() || !writer->OpenAudio()) return refuse(writer->_error);
    if ((code = avio_open(&writer->_format->pb, file.c_str(), AVIO_FLAG_WRITE)) < 0)
        return refuse(AvError(code));
    // Set only once the file has been opened for writing: the destructor deletes _path, and an
    // earlier refusal must not remove a file that already stood there.
    writer->_path = file;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "movflags", "+faststart", 0); // playable while it downloads, as galleries expect
    code = avformat_write_header(writer->_format, &options);
    av_dict_free(&options);
    if (code < 0) return refuse(AvError(code));
    writer->_picture = av_frame_alloc();
    writer->_sound = av_frame_alloc();
    writer->_packet = av_packet_alloc();
    writer->_held = av_packet_alloc();
    if (!writer->_picture || !writer->_sound || !writer->_packet || !writer->_held)
        return refuse("out of memory");
    writer->_picture->format = AV_PIX_FMT_YUV420P;
    writer->_picture->width = settings.width;
    writer->_picture->height = settings.height;
    if ((code = av_frame_get_buffer(writer->_picture, 0)) < 0) return refuse(AvError(code));
    writer->_pending.assign(static_cast<std::size_t>(settings.channels), {});
    return writer;
}

// Prefers libx264 and otherwise takes whichever H.264 encoder FFmpeg offers.
bool Mp4Writer::OpenVideo() {
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (codec == nullptr) codec = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (codec == nullptr) return Fail("no H.264 encoder", 0);
    _video = avcodec_alloc_context3(codec);
    if (_video == nullptr) return Fail("out of memory", 0);
    _video->width = _settings.width;
    _video->height = _settings.height;
    _video->pix_fmt = AV_PIX_FMT_YUV420P;
    _video->time_base = VideoTimeBase;
    // Describes the nominal rate only; the real timing comes from the timestamp of each picture,
    // so pictures may arrive unevenly.
    _video->framerate = AVRational{_settings.framesPerSecond, 1};
    _video->bit_rate = _settings.videoBitRate;
    _video->gop_size = _settings.keyFrameInterval;
    _video->keyint_min = _settings.keyFrameInterval;
    // No reordered pictures: packets leave in showing order, so each one's duration is known at the next.
    _video->max_b_frames = 0;
    // MP4 keeps the codec parameters in the file header, not in the key frames. The flag has to be
    // set before the encoder is opened.
    if (_format->oformat->flags & AVFMT_GLOBALHEADER) _video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // The result is ignored, so an encoder without a "preset" option still opens.
    av_opt_set(_video->priv_data, "preset", "veryfast", 0);
    int code = avcodec_open2(_video, codec, nullptr);
    if (code < 0) return Fail("cannot open the H.264 encoder", code);
    _videoStream = avformat_new_stream(_format, nullptr);
    if (_videoStream == nullptr) return Fail("out of memory", 0);
    _videoStream->time_base = VideoTimeBase;
    _videoStream->avg_frame_rate = _video->framerate;
    // Copied after avcodec_open2, which fills in the header data the stream needs.
    if ((code = avcodec_parameters_from_context(_videoStream->codecpar, _video)) < 0)
        return Fail("cannot describe the video", code);
    return true;
}

bool Mp4Writer::OpenAudio() {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (codec == nullptr) return Fail("no AAC encoder", 0);
    _audio = avcodec_alloc_context3(codec);
    if (_audio == nullptr) return Fail("out of memory", 0);
    // Planar floats, one plane per channel: the layout of _pending, which FlushAudio copies
    // without conversion.
    _audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
    _audio->sample_rate = _settings.sampleRate;
    av_channel_layout_default(&_audio->ch_layout, _settings.channels);
    // 64 kbit/s for each channel, so stereo gets 128000.
    _audio->bit_rate = 64000 * _settings.channels;
    // One tick is one sample frame, which lets _soundFrames serve directly as the timestamp.
    _audio->time_base = AVRational{1, _settings.sampleRate};
    if (_format->oformat->flags & AVFMT_GLOBALHEADER) _audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    int code = avcodec_open2(_audio, codec, nullptr);
    if (code < 0) return Fail("cannot open the AAC encoder", code);
    _audioStream = avformat_new_stream(_format, nullptr);
    if (_audioStream == nullptr) return Fail("out of memory", 0);
    _audioStream->time_base = _audio->time_base;
    if ((code = avcodec_parameters_from_context(_audioStream->codecpar, _audio)) < 0)
        return Fail("cannot describe the sound", code);
    return true;
}

Mp4Writer::~Mp4Writer() {
    sws_freeContext(_scaler);
    av_packet_free(&_held);
    av_packet_free(&_packet);
    av_frame_free(&_sound);
    av_frame_free(&_picture);
    avcodec_free_context(&_audio);
    avcodec_free_context(&_video);
    if (_format != nullptr) {
        // avformat_free_context does not close the output, so it is closed first. After a
        // successful Finish the pointer is already null.
        if (_format->pb != nullptr) avio_closep(&_format->pb);
        avformat_free_context(_format);
    }
    // A recording given up half-way is no video: nothing unreadable is left behind.
    if (!_finished && !_path.empty()) {
        std::error_code ignored;
        std::filesystem::remove(_path, ignored);
    }
}

// Returns false so that callers can write `return Fail(...)`. A code of 0 means FFmpeg gave no
// reason, and only `what` is kept.
bool Mp4Writer::Fail(std::string what, int code) {
    _error = code < 0 ? what + ": " + AvError(code) : std::move(what);
    return false;
}

bool Mp4Writer::CommitFrame(std::span<const std::uint8_t> rgba, std::int64_t timeNs) {
    if (_finished) return Fail("the video is finished", 0);
    // Four bytes a pixel with no padding between rows: 1280 x 720 needs 3686400 bytes.
    const std::size_t expected = static_cast<std::size_t>(_settings.width) * _settings.height * 4;
    if (rgba.size() != expected) return Fail("a picture of the wrong size", 0);
    // The encoder may still refer to the buffer of the previous picture; in that case this gives
    // _picture a new one, so that the conversion does not overwrite pixels in use.
    int code = av_frame_make_writable(_picture);
    if (code < 0) return Fail("cannot reuse the picture", code);
    // Returns the same context while the parameters stay the same, so the converter is set up once
    // and not for each picture.
    _scaler =
        sws_getCachedContext(_scaler, _settings.width, _settings.height, AV_PIX_FMT_RGBA, _settings.width,
                             _settings.height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (_scaler == nullptr) return Fail("cannot convert the picture", 0);
    const std::uint8_t* planes[1] = {rgba.data()};
    const int strides[1] = {_settings.width * 4};
    sws_scale(_scaler, planes, strides, 0, _settings.height, _picture->data, _picture->linesize);
    // Timestamps must rise strictly. A picture at 33 ms gets 33000000 * 90000 / 1000000000 = 2970;
    // a second one at the same time, or an earlier one, gets 2971.
    const std::int64_t pts =
        std::max(av_rescale(timeNs, VideoTimeBase.den, NsPerSecond), _lastPicturePts + 1);
    _picture->pts = pts;
    _lastPicturePts = pts;
    return EncodeVideo(_picture);
}

// Sends one picture, or null to drain the encoder, then takes every packet that is ready. Each new
// packet releases the held one and takes its place, so one packet stays behind for Finish.
bool Mp4Writer::EncodeVideo(AVFrame* frame) {
    int code = avcodec_send_frame(_video, frame);
    if (code < 0) return Fail("cannot encode a picture", code);
    while ((code = avcodec_receive_packet(_video, _packet)) >= 0) {
        const std::int64_t pts = _packet->pts;
        // With packets at 0 and 3000, the arrival of the second writes the first with a duration
        // of 3000.
        if (_holding && !WriteVideoPacket(_held, pts)) return false;
        av_packet_move_ref(_held, _packet);
        _holding = true;
    }
    // EAGAIN means the encoder wants more input and EOF that it is drained; both end the loop
    // normally.
    if (code != AVERROR(EAGAIN) && code != AVERROR_EOF) return Fail("cannot encode a picture", code);
    return true;
}

bool Mp4Writer::WriteVideoPacket(AVPacket* packet, std::int64_t nextPts) {
    // Worked out in encoder ticks, before the rescaling below converts it along with the
    // timestamps. The minimum of 1 avoids an empty duration.
    packet->duration = std::max<std::int64_t>(nextPts - packet->pts, 1);
    packet->stream_index = _videoStream->index;
    // Writing the header may have changed the stream's time base, so the encoder's ticks cannot be
    // assumed to fit.
    av_packet_rescale_ts(packet, _video->time_base, _videoStream->time_base);
    // Takes over the packet's data and leaves the packet blank, even on failure, so _held can be
    // filled again.
    const int code = av_interleaved_write_frame(_format, packet);
    _holding = false;
    return code >= 0 || Fail("cannot write a picture", code);
}

// Sound is placed by appending. `timeNs` serves only to detect a hole: a buffer that starts early
// or only slightly late simply follows the previous one, which hides small clock jitter.
bool Mp4Writer::CommitSamples(std::span<const float> interleaved, std::int64_t timeNs) {
    if (_finished) return Fail("the video is finished", 0);
    const auto channels = static_cast<std::size_t>(_settings.channels);
    if (interleaved.size() % channels != 0) return Fail("a sound buffer cut inside a sample frame", 0);
    const std::int64_t start = av_rescale(timeNs, _settings.sampleRate, NsPerSecond);
    // The end of all sound received so far: frames already sent to the encoder plus those still
    // waiting.
    const std::int64_t end = _soundFrames + static_cast<std::int64_t>(_pending[0].size());
    const std::int64_t gap = av_rescale(SoundGapNs, _settings.sampleRate, NsPerSecond);
    // At 48000 Hz, a buffer stamped 1 s starts at frame 48000; if sound so far ends at 24000 and
    // that distance exceeds the gap, 24000 silent frames go in, keeping sound and pictures
    // aligned.
    if (start - end > gap) AppendSilence(start - end);
    const std::size_t frames = interleaved.size() / channels;
    // Splits the channels: L0 R0 L1 R1 becomes L0 L1 in the first plane and R0 R1 in the second.
    for (std::size_t c = 0; c < channels; ++c) {
        std::vector<float>& plane = _pending[c];
        plane.reserve(plane.size() + frames);
        for (std::size_t i = 0; i < frames; ++i)
            plane.push_back(interleaved[i * channels + c]);
    }
    return FlushAudio(false);
}

void Mp4Writer::AppendSilence(std::int64_t frames) {
    for (std::vector<float>& plane : _pending)
        plane.insert(plane.end(), static_cast<std::size_t>(frames), 0.0f);
}

// Encodes whole frames and keeps the rest for the next call. With a frame size of 1024 and 2500
// waiting, two frames go out and 452 samples stay; `last` sends those as a short frame, which the
// encoder accepts only at the end.
bool Mp4Writer::FlushAudio(bool last) {
    const auto frameSize = static_cast<std::size_t>(_audio->frame_size);
    std::size_t used = 0;
    const std::size_t available = _pending[0].size();
    while (available - used >= frameSize || (last && used < available)) {
        const std::size_t count = std::min(frameSize, available - used);
        // The description is set again on each pass, since av_frame_unref below clears it and
        // av_frame_get_buffer needs it to size the planes.
        _sound->nb_samples = static_cast<int>(count);
        _sound->format = _audio->sample_fmt;
        _sound->sample_rate = _audio->sample_rate;
        av_channel_layout_copy(&_sound->ch_layout, &_audio->ch_layout);
        int code = av_frame_get_buffer(_sound, 0);
        if (code < 0) return Fail("cannot hold the sound", code);
        for (std::size_t c = 0; c < _pending.size(); ++c)
            std::copy_n(_pending[c].data() + used, count, reinterpret_cast<float*>(_sound->data[c]));
        _sound->pts = _soundFrames;
        _soundFrames += static_cast<std::int64_t>(count);
        used += count;
        const bool encoded = EncodeAudio(_sound);
        av_frame_unref(_sound);
        if (!encoded) return false;
    }
    // Removed once after the loop, so the remaining samples are moved a single time however many
    // frames went out.
    for (std::vector<float>& plane : _pending)
        plane.erase(plane.begin(), plane.begin() + static_cast<std::ptrdiff_t>(used));
    return true;
}

// Null drains the encoder. Unlike pictures, sound packets are written at once; the muxer
// interleaves them with the video by timestamp.
bool Mp4Writer::EncodeAudio(AVFrame* frame) {
    int code = avcodec_send_frame(_audio, frame);
    if (code < 0) return Fail("cannot encode the sound", code);
    while ((code = avcodec_receive_packet(_audio, _packet)) >= 0) {
        _packet->stream_index = _audioStream->index;
        av_packet_rescale_ts(_packet, _audio->time_base, _audioStream->time_base);
        if ((code = av_interleaved_write_frame(_format, _packet)) < 0)
            return Fail("cannot write the sound", code);
    }
    if (code != AVERROR(EAGAIN) && code != AVERROR_EOF) return Fail("cannot encode the sound", code);
    return true;
}

// Includes samples still waiting for a full frame: 47104 encoded and 896 pending at 48000 Hz give
// exactly one second.
std::int64_t Mp4Writer::soundEndNs() const {
    const std::int64_t frames =
        _soundFrames + (_pending.empty() ? 0 : static_cast<std::int64_t>(_pending[0].size()));
    return av_rescale(frames, NsPerSecond, _settings.sampleRate);
}

// Can succeed only once. The order matters: leftover sound, then both encoders drained, then the
// held picture, then the trailer. _finished is set last, so a failure at any step still makes the
// destructor delete the file.
bool Mp4Writer::Finish() {
    if (_finished) return Fail("the video is finished", 0);
    const std::int64_t soundEnd = av_rescale(soundEndNs(), VideoTimeBase.den, NsPerSecond);
    if (!FlushAudio(true) || !EncodeAudio(nullptr) || !EncodeVideo(nullptr)) return false;
    if (_holding) {
        // The last picture stays until the sound ends; without sound it lasts one frame.
        const std::int64_t framePeriod = VideoTimeBase.den / _settings.framesPerSecond;
        // With the last picture at 90000 and sound ending at 2 s (180000), the picture lasts 90000
        // ticks. If the sound ended before it, it lasts 90 ticks; without sound at 30 frames a
        // second, 3000.
        const std::int64_t end =
            _soundFrames > 0 ? std::max(soundEnd, _held->pts + OneMillisecond) : _held->pts + framePeriod;
        if (!WriteVideoPacket(_held, end)) return false;
    }
    const int code = av_write_trailer(_format);
    if (code < 0) return Fail("cannot complete the file", code);
    // Closing flushes buffered bytes and can fail, so it is checked before the video counts as
    // finished.
    if ((_format->pb != nullptr) && avio_closep(&_format->pb) < 0) return Fail("cannot close the file", 0);
    _finished = true;
    return true;
}

} // namespace Quillane
