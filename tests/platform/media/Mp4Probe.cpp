/*
 * Examines a media file through FFmpeg's demuxer without decoding it. Read opens the file, notes
 * the duration and the codec settings, then walks through the packets to collect their times in
 * seconds; End turns such a list into the moment the last one finishes.
 */
#include "Mp4Probe.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace Quillane {

Mp4Probe Mp4Probe::Read(const std::filesystem::path& file) {
    Mp4Probe probe;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0 ||
        avformat_find_stream_info(format, nullptr) < 0) {
        probe.error = "cannot open " + file.string();
        // Also right after a failed open: FFmpeg then leaves the pointer null, and closing null
        // does nothing.
        avformat_close_input(&format);
        return probe;
    }
    probe.opened = true;
    // FFmpeg counts this in microseconds, so 2500000 becomes 2.5. An unknown duration is negative
    // and gives 0.
    probe.duration = format->duration > 0 ? static_cast<double>(format->duration) / AV_TIME_BASE : 0;
    // With several streams of one kind, the last one's settings remain.
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVCodecParameters* p = format->streams[i]->codecpar;
        if (p->codec_type == AVMEDIA_TYPE_VIDEO) {
            probe.width = p->width;
            probe.height = p->height;
            probe.videoCodec = avcodec_get_name(p->codec_id);
        } else if (p->codec_type == AVMEDIA_TYPE_AUDIO) {
            probe.audioCodec = avcodec_get_name(p->codec_id);
            probe.sampleRate = p->sample_rate;
            probe.channels = p->ch_layout.nb_channels;
        }
    }
    AVPacket* packet = av_packet_alloc();
    while (av_read_frame(format, packet) >= 0) {
        const AVStream* stream = format->streams[packet->stream_index];
        // Each stream has its own time unit: with 1/12800, a pts of 512 is 0.04 seconds.
        const double base = av_q2d(stream->time_base);
        const Packet read{static_cast<double>(packet->pts) * base,
                          static_cast<double>(packet->duration) * base,
                          (packet->flags & AV_PKT_FLAG_KEY) != 0};
        if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) probe.video.push_back(read);
        if (stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) probe.audio.push_back(read);
        // Every packet read holds a reference to its data, which has to be released before the
        // next read.
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&format);
    return probe;
}

double Mp4Probe::End(const std::vector<Packet>& packets) {
    // Packets come in decoding order, so the last is not always the latest shown; hence the
    // maximum. An empty list gives 0.
    double end = 0;
    for (const Packet& p : packets)
        end = std::max(end, p.time + p.duration);
    return end;
}

} // namespace Quillane
