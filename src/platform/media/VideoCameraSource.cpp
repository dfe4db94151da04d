#include "platform/media/VideoCameraSource.h"

#include "platform/core/Log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace Quillane {

struct VideoCameraSource::Decoder {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* picture = av_frame_alloc();
    SwsContext* scaler = nullptr;
    int stream = -1;
    bool draining = false; // the file is read to its end: the decoder gives what it still holds

    ~Decoder() {
        sws_freeContext(scaler);
        av_frame_free(&picture);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }
};

VideoCameraSource::VideoCameraSource(std::filesystem::path path) : _path(std::move(path)) {
}

VideoCameraSource::~VideoCameraSource() = default;

bool VideoCameraSource::Start(int, int) {
    Stop();
    auto decoder = std::make_unique<Decoder>();
    if (avformat_open_input(&decoder->format, _path.c_str(), nullptr, nullptr) < 0 ||
        avformat_find_stream_info(decoder->format, nullptr) < 0) {
        Log::Error("Camera video {} unreadable", _path.string());
        return false;
    }
    const AVCodec* codec = nullptr;
    decoder->stream = av_find_best_stream(decoder->format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (decoder->stream < 0 || !codec) {
        Log::Error("Camera video {} has no picture stream", _path.string());
        return false;
    }
    decoder->codec = avcodec_alloc_context3(codec);
    if (!decoder->codec ||
        avcodec_parameters_to_context(decoder->codec, decoder->format->streams[decoder->stream]->codecpar) <
            0 ||
        avcodec_open2(decoder->codec, codec, nullptr) < 0) {
        Log::Error("Camera video {}: no decoder", _path.string());
        return false;
    }
    _decoder = std::move(decoder);
    return true;
}

void VideoCameraSource::Stop() {
    _decoder.reset();
}

bool VideoCameraSource::IsRunning() const {
    return _decoder != nullptr;
}

bool VideoCameraSource::ReadFrame(CameraFrame& frame) {
    if (!_decoder) return false;
    if (Decode(frame)) return true;
    // The end: from the start again.
    av_seek_frame(_decoder->format, _decoder->stream, 0, AVSEEK_FLAG_BACKWARD);
    avcodec_flush_buffers(_decoder->codec);
    _decoder->draining = false;
    return Decode(frame);
}

bool VideoCameraSource::Decode(CameraFrame& frame) {
    Decoder& d = *_decoder;
    for (;;) {
        if (avcodec_receive_frame(d.codec, d.picture) == 0) {
            d.scaler = sws_getCachedContext(d.scaler, d.picture->width, d.picture->height,
                                            static_cast<AVPixelFormat>(d.picture->format), d.picture->width,
                                            d.picture->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr,
                                            nullptr, nullptr);
            if (!d.scaler) return false;
            frame.width = d.picture->width;
            frame.height = d.picture->height;
            frame.rgba.resize(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height) *
                              4);
            std::uint8_t* planes[1] = {frame.rgba.data()};
            const int strides[1] = {frame.width * 4};
            sws_scale(d.scaler, d.picture->data, d.picture->linesize, 0, d.picture->height, planes, strides);
            return true;
        }
        if (d.draining) return false;
        if (av_read_frame(d.format, d.packet) < 0) {
            d.draining = true;
            avcodec_send_packet(d.codec, nullptr);
            continue;
        }
        if (d.packet->stream_index == d.stream) avcodec_send_packet(d.codec, d.packet);
        av_packet_unref(d.packet);
    }
}

} // namespace Quillane
