// Checks the content tree the build made: every record parses, every picture draws, every voice line has its
// clip, the fonts and the splash video are where the game looks for them.
#include "common/AtomicFile.h"
#include "svgrender/SvgRaster.h"
#include "voicegen/VoiceTable.h"
#include "voicegen/WavFile.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

using Quillane::Tools::AtomicFile;

namespace {

const std::filesystem::path CONTENT = QUILLANE_TEST_CONTENT_DIR;
const std::filesystem::path SOURCES = std::filesystem::path(QUILLANE_TEST_SOURCE_DIR) / "content";

std::vector<std::filesystem::path> FilesEndingWith(const std::filesystem::path& root,
                                                   const std::string& ending) {
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(root); it != decltype(it)(); ++it) {
        if (it->is_directory() && it->path().filename() == "CMakeFiles")
            it.disable_recursion_pending(); // CMake's own files, not content
        else if (it->is_regular_file() && it->path().string().ends_with(ending))
            files.push_back(it->path());
    }
    return files;
}

} // namespace

TEST(BuiltContent, FontsAreCopiedUnderTheirStableNames) {
    for (const char* name :
         {"Andika-Regular.ttf", "Andika-Bold.ttf", "Ecolier-court.ttf", "NotoColorEmoji.ttf"}) {
        const auto path = CONTENT / "fonts" / name;
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        const std::string head = AtomicFile::Read(path).substr(0, 4);
        EXPECT_TRUE(head == std::string("\0\1\0\0", 4) || head == "true" || head == "OTTO") << name;
    }
}

TEST(BuiltContent, EveryJsonRecordParses) {
    const auto records = FilesEndingWith(CONTENT, ".json");
    EXPECT_FALSE(records.empty());
    for (const auto& record : records) {
        boost::system::error_code error;
        boost::json::parse(AtomicFile::Read(record), error);
        EXPECT_FALSE(error) << record << ": " << error.message();
    }
}

TEST(BuiltContent, EverySvgSourceDrawsAndIsShippedAtItsResourcePath) {
    const auto art = FilesEndingWith(SOURCES / "art", ".svg");
    EXPECT_FALSE(art.empty());
    for (const auto& source : art) {
        const Quillane::Tools::SvgRaster svg(source);
        // At icon size, keeping the picture's proportions.
        const int width = 64, height = std::max(1, static_cast<int>(64 * svg.Height() / svg.Width()));
        const auto surface = svg.Rasterize(width, height);
        const unsigned char* pixels = cairo_image_surface_get_data(surface.get());
        const int stride = cairo_image_surface_get_stride(surface.get());
        int visible = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                visible += pixels[y * stride + x * 4 + 3] > 0; // alpha
        EXPECT_GT(visible, width * height / 10) << source << " draws almost nothing";
        const auto shipped = CONTENT / std::filesystem::relative(source, SOURCES / "art");
        EXPECT_EQ(AtomicFile::Read(shipped), AtomicFile::Read(source)) << shipped;
    }
}

TEST(BuiltContent, EveryVoiceLineHasItsClip) {
    const auto tables = FilesEndingWith(SOURCES / "voice", "voices.tsv");
    EXPECT_FALSE(tables.empty());
    for (const auto& table : tables)
        for (const auto& line : Quillane::Tools::VoiceTable::Load(table)) {
            const auto wav =
                Quillane::Tools::WavFile::Decode(AtomicFile::Read(CONTENT / (line.clipPath + ".wav")));
            ASSERT_TRUE(wav.has_value()) << line.clipPath;
            EXPECT_EQ(wav->sampleRate, 22050) << line.clipPath;
            EXPECT_EQ(wav->channels, 1) << line.clipPath;
            EXPECT_GT(wav->DurationSeconds(), 0.03) << line.clipPath;
            EXPECT_TRUE(std::filesystem::exists(CONTENT / (line.clipPath + ".words.json"))) << line.clipPath;
        }
}

TEST(BuiltContent, AvatarMenuIconsExist) {
    const auto list = boost::json::parse(AtomicFile::Read(CONTENT / "GameData/Avatars/AvatarsList.json"));
    const auto& avatars = list.at("avatars").as_array();
    EXPECT_GE(avatars.size(), 4u);
    for (const auto& avatar : avatars)
        for (const char* picture : {"menuIcon", "trainAvatarSprite"}) {
            const std::string path(avatar.at(picture).as_string());
            EXPECT_TRUE(std::filesystem::exists(CONTENT / (path + ".svg"))) << path;
        }
}

TEST(BuiltContent, SplashVideoDecodesAtItsSizeAndLength) {
    const std::string path = (CONTENT / "Video/splash.mp4").string();
    AVFormatContext* format = nullptr;
    ASSERT_EQ(avformat_open_input(&format, path.c_str(), nullptr, nullptr), 0) << path;
    ASSERT_GE(avformat_find_stream_info(format, nullptr), 0);
    const int streamIndex = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    ASSERT_GE(streamIndex, 0);
    const AVCodecParameters* parameters = format->streams[streamIndex]->codecpar;
    EXPECT_EQ(parameters->codec_id, AV_CODEC_ID_H264);
    EXPECT_EQ(parameters->width, 1280);
    EXPECT_EQ(parameters->height, 720);
    EXPECT_EQ(parameters->format, AV_PIX_FMT_YUV420P);
    EXPECT_NEAR(static_cast<double>(format->duration) / AV_TIME_BASE, 2.5, 0.1);

    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    AVCodecContext* decoder = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(decoder, parameters);
    ASSERT_EQ(avcodec_open2(decoder, codec, nullptr), 0);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    int frames = 0;
    const auto drain = [&] {
        while (avcodec_receive_frame(decoder, frame) == 0)
            ++frames;
    };
    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == streamIndex && avcodec_send_packet(decoder, packet) == 0) drain();
        av_packet_unref(packet);
    }
    avcodec_send_packet(decoder, nullptr);
    drain();
    EXPECT_EQ(frames, 75); // 2.5 s at 30 frames a second, the last one included
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&format);
}
