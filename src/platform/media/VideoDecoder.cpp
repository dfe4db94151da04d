/*
 * Decodes the best video stream of a file into RGBA pictures. Open sets up the demuxer, codec,
 * frame and packet; NextFrame feeds packets to the codec until ReceiveFrame gets a picture out,
 * and Rewind takes both demuxer and codec back to the start. _draining marks that reading has
 * ended and the codec only hands out what it still holds.
 */
#include "platform/media/VideoDecoder.h"

#include "platform/media/FfmpegError.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace Quillane {

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& file, std::string& error) {
    // Owned from the start, so that each early return frees what has been opened so far through
    // the destructor.
    std::unique_ptr<VideoDecoder> decoder(new VideoDecoder());
    int code = avformat_open_input(&decoder->_format, file.c_str(), nullptr, nullptr);
    if (code < 0) {
        error = file.string() + ": " + AvError(code);
        return nullptr;
    }
    if ((code = avformat_find_stream_info(decoder->_format, nullptr)) < 0) {
        error = file.string() + ": " + AvError(code);
        return nullptr;
    }
    const AVCodec* codec = nullptr;
    decoder->_stream = av_find_best_stream(decoder->_format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (decoder->_stream < 0 || !codec) {
        error = file.string() + ": no video stream";
        return nullptr;
    }
    const AVStream* stream = decoder->_format->streams[decoder->_stream];
    decoder->_codec = avcodec_alloc_context3(codec);
    if (!decoder->_codec || avcodec_parameters_to_context(decoder->_codec, stream->codecpar) < 0 ||
        (code = avcodec_open2(decoder->_codec, codec, nullptr)) < 0) {
        error = file.string() + ": cannot open the video codec";
        return nullptr;
    }
    decoder->_width = decoder->_codec->width;
    decoder->_height = decoder->_codec->height;
    if (decoder->_width <= 0 || decoder->_height <= 0) {
        error = file.string() + ": video without a size";
        return nullptr;
    }
    decoder->_timeBase = av_q2d(stream->time_base);
    decoder->_frame = av_frame_alloc();
    decoder->_packet = av_packet_alloc();
    if (!decoder->_frame || !decoder->_packet) {
        error = "out of memory";
        return nullptr;
    }
    return decoder;
}

VideoDecoder::~VideoDecoder() {
    // These calls accept the null pointers that a half-finished Open leaves behind.
    sws_freeContext(_scaler);
    av_packet_free(&_packet);
    av_frame_free(&_frame);
    avcodec_free_context(&_codec);
    avformat_close_input(&_format);
}

bool VideoDecoder::ReceiveFrame(std::vector<std::uint8_t>& rgba, double& seconds) {
    if (avcodec_receive_frame(_codec, _frame) < 0) return false;
    // Reuses the scaler while the frames keep their size and format, and makes a new one when they
    // change; the output keeps the size found by Open.
    _scaler = sws_getCachedContext(_scaler, _frame->width, _frame->height,
                                   static_cast<AVPixelFormat>(_frame->format), _width, _height,
                                   AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!_scaler) return false;
    rgba.resize(static_cast<std::size_t>(_width) * _height * 4);
    std::uint8_t* planes[1] = {rgba.data()};
    const int strides[1] = {_width * 4};
    sws_scale(_scaler, _frame->data, _frame->linesize, 0, _frame->height, planes, strides);
    const std::int64_t pts = _frame->best_effort_timestamp;
    // With a time base of 1/25, a timestamp of 50 gives 2.0 seconds; a frame without a timestamp
    // gives 0.
    seconds = pts == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(pts) * _timeBase;
    av_frame_unref(_frame);
    return true;
}

bool VideoDecoder::Rewind() {
    if (av_seek_frame(_format, _stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
    // Frames from before the seek must go, and a drained codec takes no packets until it is
    // flushed.
    avcodec_flush_buffers(_codec);
    // Left set, it would make NextFrame give up before reading a packet.
    _draining = false;
    return true;
}

bool VideoDecoder::NextFrame(std::vector<std::uint8_t>& rgba, double& seconds) {
    for (;;) {
        // Asked first, because one packet can yield several frames; false can simply mean that the
        // codec needs another packet.
        if (ReceiveFrame(rgba, seconds)) return true;
        if (_draining) return false;
        const int read = av_read_frame(_format, _packet);
        if (read < 0) {
            // End of the file: flush the frames the codec still holds.
            _draining = true;
            avcodec_send_packet(_codec, nullptr);
            continue;
        }
        const bool ours = _packet->stream_index == _stream;
        // Packets of other streams, such as sound, count as sent and are dropped.
        const int sent = ours ? avcodec_send_packet(_codec, _packet) : 0;
        av_packet_unref(_packet);
        if (sent < 0 && sent != AVERROR(EAGAIN)) return false;
    }
}

} // namespace Quillane
