/*
 * Decodes a sound file, or the same bytes held in memory, into interleaved float samples through
 * one FFmpeg path. LoadFile hands Run a path, while Decode first sets up an I/O context over the
 * bytes and calls Run without one. Run opens the container, picks an audio stream, prepares codec
 * and resampler, then feeds packets in; Drain and Convert append what comes out to one growing
 * sample vector. After the last packet both the codec and the resampler are flushed, and the
 * vector moves into the finished clip.
 */
#include "platform/audio/AudioClip.h"

#include "platform/core/Log.h"
#include "platform/io/Resources.h"
#include "platform/media/FfmpegError.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace Quillane {

namespace {

// Owns the FFmpeg objects of one decoding and frees them in every case.
struct Decoder {
    AVFormatContext* format = nullptr;
    AVIOContext* io = nullptr;
    AVCodecContext* codec = nullptr;
    SwrContext* resampler = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    std::vector<float> samples;
    int channels = 0;

    // Runs after a failure at any step, since these FFmpeg calls accept objects that were never
    // made. The format closes before the I/O context it reads through. The buffer is freed through
    // io->buffer because FFmpeg may have replaced the one it was given, and avio_context_free does
    // not free it.
    ~Decoder() {
        av_frame_free(&frame);
        av_packet_free(&packet);
        swr_free(&resampler);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
        if (io != nullptr) av_freep(&io->buffer);
        avio_context_free(&io);
    }

    // Appends the converted frames of the current AVFrame (or the resampler's tail when `flush`).
    bool Convert(bool flush) {
        const int inFrames = flush ? 0 : frame->nb_samples;
        // This is an upper bound, so the vector grows to it and is cut back afterwards. With 2
        // channels, room for 100 frames adds 200 floats; if 90 frames arrive, the last 20 are
        // removed.
        const int capacity = swr_get_out_samples(resampler, inFrames);
        if (capacity < 0) return false;
        const size_t start = samples.size();
        samples.resize(start + static_cast<size_t>(capacity) * static_cast<size_t>(channels));
        // One output pointer is enough because the resampler writes packed floats, with all
        // channels interleaved in a single plane.
        auto* out = reinterpret_cast<uint8_t*>(samples.data() + start);
        const int got =
            swr_convert(resampler, &out, capacity,
                        flush ? nullptr : const_cast<const uint8_t**>(frame->extended_data), inFrames);
        if (got < 0) return false;
        samples.resize(start + static_cast<size_t>(got) * static_cast<size_t>(channels));
        return true;
    }

    // Receives every frame the decoder has ready; false on a decoding error.
    bool Drain() {
        for (;;) {
            const int result = avcodec_receive_frame(codec, frame);
            // EAGAIN means the codec wants another packet and EOF that it is fully flushed; both
            // are normal ends.
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return true;
            if (result < 0 || !Convert(false)) return false;
        }
    }

    std::shared_ptr<AudioClip> Run(std::string name, const char* url) {
        // On failure FFmpeg frees the context and nulls the pointer, even one made by Decode, so
        // the destructor does not free it twice.
        int result = avformat_open_input(&format, url, nullptr, nullptr);
        if (result < 0 || (result = avformat_find_stream_info(format, nullptr)) < 0) {
            Log::Error("Audio \"{}\" cannot be opened: {}", name, AvError(result));
            return nullptr;
        }
        const AVCodec* decoder = nullptr;
        const int stream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
        if (stream < 0 || decoder == nullptr) {
            Log::Error("Audio \"{}\" holds no audio stream", name);
            return nullptr;
        }
        codec = avcodec_alloc_context3(decoder);
        if (codec == nullptr || avcodec_parameters_to_context(codec, format->streams[stream]->codecpar) < 0 ||
            (result = avcodec_open2(codec, decoder, nullptr)) < 0) {
            Log::Error("Audio \"{}\" has no usable decoder: {}", name, AvError(result));
            return nullptr;
        }
        channels = codec->ch_layout.nb_channels;
        // Input and output share the same rate and channel layout, so only the sample format
        // changes here. The mixer adapts the rate during playback.
        if (channels <= 0 || codec->sample_rate <= 0 ||
            swr_alloc_set_opts2(&resampler, &codec->ch_layout, AV_SAMPLE_FMT_FLT, codec->sample_rate,
                                &codec->ch_layout, codec->sample_fmt, codec->sample_rate, 0, nullptr) < 0 ||
            swr_init(resampler) < 0) {
            Log::Error("Audio \"{}\" has an unsupported sample format", name);
            return nullptr;
        }
        while (av_read_frame(format, packet) >= 0) {
            const bool ours = packet->stream_index == stream;
            // Packets of other streams count as sent, which is why `ours` is tested again below. A
            // packet the codec refuses is dropped without a warning.
            const bool sent = !ours || avcodec_send_packet(codec, packet) >= 0;
            // The packet has to be released on every pass, before av_read_frame fills it again.
            // The codec keeps its own reference to data it still needs.
            av_packet_unref(packet);
            // A damaged packet is skipped, as players do; the rest of the sound still plays.
            if (ours && sent && !Drain()) Log::Warning("Audio \"{}\": a damaged frame was skipped", name);
        }
        // A null packet switches the codec to flushing, so frames it held back come out in the
        // Drain below. Convert(true) then fetches the resampler's remainder. A failure here only
        // warns, and the samples decoded so far are kept.
        avcodec_send_packet(codec, nullptr);
        if (!Drain() || !Convert(true)) Log::Warning("Audio \"{}\": its end could not be decoded", name);
        if (samples.empty()) {
            Log::Error("Audio \"{}\" decodes to no samples", name);
            return nullptr;
        }
        return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, codec->sample_rate);
    }
};

// Feeds FFmpeg from a memory block.
struct MemoryReader {
    // Only a view: the memory must stay valid until decoding ends.
    std::span<const std::uint8_t> bytes;
    size_t offset = 0;

    static int Read(void* opaque, uint8_t* buffer, int size) {
        auto* self = static_cast<MemoryReader*>(opaque);
        // Offset never exceeds the size, because Seek refuses such targets, so this subtraction
        // cannot wrap. Filling a 32768-byte buffer from 100000 bytes gives three full reads, then
        // 1696 bytes, then AVERROR_EOF.
        const size_t count = std::min(static_cast<size_t>(size), self->bytes.size() - self->offset);
        if (count == 0) return AVERROR_EOF;
        std::memcpy(buffer, self->bytes.data() + self->offset, count);
        self->offset += count;
        return static_cast<int>(count);
    }

    static int64_t Seek(void* opaque, int64_t offset, int whence) {
        auto* self = static_cast<MemoryReader*>(opaque);
        const auto size = static_cast<int64_t>(self->bytes.size());
        // FFmpeg asks for the total size this way; the position must not move.
        if (whence == AVSEEK_SIZE) return size;
        // The mask strips flag bits that FFmpeg may add to whence. With 1000 bytes and offset 200,
        // SEEK_CUR with 50 gives 250 and SEEK_END with -100 gives 900. A target equal to the size
        // is allowed, and the next read reports the end.
        const int64_t base = (whence & 0xFF) == SEEK_CUR   ? static_cast<int64_t>(self->offset)
                             : (whence & 0xFF) == SEEK_END ? size
                                                           : 0;
        const int64_t target = base + offset;
        if (target < 0 || target > size) return AVERROR(EINVAL);
        self->offset = static_cast<size_t>(target);
        return target;
    }
};

} // namespace

// The frame count is computed from the stored data and the clamped channel count, so it relies on
// the fields' declaration order. An incomplete last frame is cut off: 7 values in 2 channels make
// 3 frames and leave 6 values.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : _name(std::move(name)), _data(std::move(samples)), _channels(std::max(channels, 1)),
      _frequency(std::max(frequency, 1)),
      _frames(static_cast<int>(_data.size() / static_cast<size_t>(_channels))) {
    _data.resize(static_cast<size_t>(_frames) * static_cast<size_t>(_channels));
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file) {
    Decoder decoder;
    return decoder.Run(file.stem().string(), file.c_str());
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, std::span<const std::uint8_t> bytes) {
    constexpr int BUFFER_SIZE = 32768;
    // Declared before the decoder so that it is destroyed after it; the I/O context holds a
    // pointer to this reader.
    MemoryReader reader{bytes};
    Decoder decoder;
    auto* buffer = static_cast<unsigned char*>(av_malloc(BUFFER_SIZE));
    decoder.io = buffer == nullptr ? nullptr
                                   : avio_alloc_context(buffer, BUFFER_SIZE, 0, &reader, &MemoryReader::Read,
                                                        nullptr, &MemoryReader::Seek);
    decoder.format = avformat_alloc_context();
    if (decoder.io == nullptr || decoder.format == nullptr) {
        // Without an I/O context nothing owns the buffer yet, so it is freed here. Otherwise the
        // decoder's destructor frees it, and av_free gets a harmless null.
        av_free(decoder.io == nullptr ? buffer : nullptr);
        Log::Error("Audio \"{}\": out of memory", name);
        return nullptr;
    }
    // With pb set beforehand, FFmpeg reads through it, needs no URL, and leaves closing it to the
    // decoder.
    decoder.format->pb = decoder.io;
    return decoder.Run(std::move(name), nullptr);
}

void AudioClip::RegisterResourceLoader() {
    Resources::RegisterLoader<AudioClip>({".ogg", ".wav", ".mp3"}, &AudioClip::LoadFile);
}

} // namespace Quillane
