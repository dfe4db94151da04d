// Checks the content tree the build made: every record parses, every picture draws, every voice line has its
// clip, the fonts and the splash video are where the game looks for them.
#include "common/AtomicFile.h"
#include "svgrender/SvgRaster.h"
#include "voicegen/VoiceTable.h"
#include "voicegen/WavFile.h"

#include <algorithm>
#include <boost/json.hpp>
#include <cmath>
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

using Quillane::Tools::AtomicFile;

namespace {

const std::filesystem::path CONTENT = QUILLANE_TEST_CONTENT_DIR;
const std::filesystem::path SOURCES = std::filesystem::path(QUILLANE_TEST_SOURCE_DIR) / "content";

// Matches the end of the whole path, so ending can be an extension or a file name. The iterator is
// stepped by hand because disable_recursion_pending has to be called on it.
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

// The level of the samples relative to full scale, as sox stats reports "RMS lev dB".
double RmsDb(const std::vector<std::int16_t>& samples) {
    // Summed as double: two full-scale squares already overflow a 32-bit int.
    double sum = 0;
    for (const std::int16_t sample : samples)
        sum += static_cast<double>(sample) * sample;
    const double rms = samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size())) / 32768;
    // Silence and an empty clip give -200 instead of the minus infinity of log10(0). Samples all
    // at 16384 are half of full scale, about -6 dB.
    return rms > 0 ? 20 * std::log10(rms) : -200;
}

// How long the clip sounds: from its first to its last 10 ms within 30 dB of its loudest 10 ms.
double SoundingSeconds(const Quillane::Tools::WavFile& wav) {
    // 220 samples at 22050 Hz. An incomplete last window is dropped.
    const std::size_t window = static_cast<std::size_t>(wav.sampleRate / 100);
    std::vector<double> levels;
    for (std::size_t at = 0; at + window <= wav.samples.size(); at += window)
        levels.push_back(RmsDb({wav.samples.begin() + static_cast<long>(at),
                                wav.samples.begin() + static_cast<long>(at + window)}));
    if (levels.empty()) return 0;
    const double loudest = *std::max_element(levels.begin(), levels.end());
    const auto sounds = [&](double level) { return level > loudest - 30; };
    const auto first = std::find_if(levels.begin(), levels.end(), sounds);
    // The base of the reverse iterator is one past the last sounding window, so the difference
    // counts both ends: windows 5 to 24 give 25 - 5 = 20, or 0.2 s.
    const auto last = std::find_if(levels.rbegin(), levels.rend(), sounds).base();
    return static_cast<double>(last - first) * 0.01;
}

std::vector<Quillane::Tools::VoiceLine> EveryVoiceLine() {
    std::vector<Quillane::Tools::VoiceLine> lines;
    for (const auto& table : FilesEndingWith(SOURCES / "voice", "voices.tsv"))
        for (auto& line : Quillane::Tools::VoiceTable::Load(table))
            lines.push_back(std::move(line));
    return lines;
}

// A clip that doesn't decode comes back as a default WavFile instead of an error; for the lines in
// the tables, EveryVoiceLineHasItsClip is the test that reports it as such.
Quillane::Tools::WavFile Clip(const std::string& clipPath) {
    return Quillane::Tools::WavFile::Decode(AtomicFile::Read(CONTENT / (clipPath + ".wav")))
        .value_or(Quillane::Tools::WavFile{});
}

} // namespace

TEST(BuiltContent, FontsAreCopiedUnderTheirStableNames) {
    for (const char* name :
         {"Andika-Regular.ttf", "Andika-Bold.ttf", "Ecolier-court.ttf", "NotoColorEmoji.ttf"}) {
        const auto path = CONTENT / "fonts" / name;
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        // The first four bytes tell the font's container: 00 01 00 00 or "true" for TrueType,
        // "OTTO" for CFF outlines. The explicit length 4 is needed because the literal starts with
        // a NUL, which would otherwise make an empty string.
        const std::string head = AtomicFile::Read(path).substr(0, 4);
        EXPECT_TRUE(head == std::string("\0\1\0\0", 4) || head == "true" || head == "OTTO") << name;
    }
}

TEST(BuiltContent, EveryJsonRecordParses) {
    const auto records = FilesEndingWith(CONTENT, ".json");
    EXPECT_FALSE(records.empty());
    for (const auto& record : records) {
        // With an error_code, parse doesn't throw on bad JSON, so the loop goes on and reports
        // every bad record, not only the first.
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
        // A 200 by 100 picture is drawn at 64 by 32; the minimum of 1 keeps a very wide one from
        // getting a height of zero.
        const auto surface = svg.Rasterize(width, height);
        const unsigned char* pixels = cairo_image_surface_get_data(surface.get());
        // Rows can be longer than width * 4 bytes, so y advances by the stride.
        const int stride = cairo_image_surface_get_stride(surface.get());
        // Counts the pixels that are not fully transparent. More than a tenth of them must be
        // visible: at 64 by 64, at least 410 of 4096.
        int visible = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                visible += pixels[y * stride + x * 4 + 3] > 0; // alpha
        // The avatar's empty pictures (a slot wearing nothing) draw nothing on purpose.
        if (source.parent_path().filename() != "Empty")
            EXPECT_GT(visible, width * height / 10) << source << " draws almost nothing";
        // A picture keeps its path below art under the content root, and the shipped file must
        // match its source byte for byte.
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
            // Asserted, because wav is dereferenced by the checks that follow.
            ASSERT_TRUE(wav.has_value()) << line.clipPath;
            EXPECT_EQ(wav->sampleRate, 22050) << line.clipPath;
            EXPECT_EQ(wav->channels, 1) << line.clipPath;
            EXPECT_GT(wav->DurationSeconds(), 0.03) << line.clipPath;
            EXPECT_TRUE(std::filesystem::exists(CONTENT / (line.clipPath + ".words.json"))) << line.clipPath;
        }
}

// No sound is a whisper and none startles: every clip within 3 dB of the set's median loudness.
TEST(BuiltContent, EveryVoiceClipIsInOneLoudnessBand) {
    std::vector<std::pair<double, std::string>> levels;
    for (const auto& line : EveryVoiceLine())
        levels.emplace_back(RmsDb(Clip(line.clipPath).samples), line.clipPath);
    // With no clips, the median's index below would be out of range.
    ASSERT_FALSE(levels.empty());
    std::sort(levels.begin(), levels.end());
    // A few clips that are far off hardly move the median, so they are the ones that fail, not the
    // rest. An even count takes the upper middle: index 2 of 4.
    const double median = levels[levels.size() / 2].first;
    for (const auto& [level, clip] : levels)
        EXPECT_NEAR(level, median, 3.0) << clip << " against the median " << median << " dB";
}

// A child hears a consonant's sound, not a click: a stop comes with its schwa, a continuant is held.
TEST(BuiltContent, ConsonantSoundsCanBeHeard) {
    // The limits apply to the sounding part as SoundingSeconds measures it, so silence padded
    // around a clip doesn't help it reach the shortest time.
    const struct {
        std::vector<const char*> clips;
        double shortest, longest; // seconds of sound
    } kinds[] = {
        {{"p", "t", "k", "b", "d", "g", "c", "q"}, 0.15, 0.35},
        {{"f", "s", "ch", "v", "z", "j", "l", "m", "n", "r", "ph", "ss", "c_s", "s_z", "g_j"}, 0.3, 0.55},
    };
    for (const auto& kind : kinds)
        for (const char* clip : kind.clips) {
            const double seconds = SoundingSeconds(Clip(std::string("WorldWidePhonems/") + clip));
            EXPECT_GE(seconds, kind.shortest) << clip;
            EXPECT_LE(seconds, kind.longest) << clip;
        }
}

TEST(BuiltContent, AvatarMenuIconsExist) {
    // Parsed without an error_code, so a broken list throws and fails the test here.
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
    // Negative when there is no video stream, so it is checked before being used as an index.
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
    // A packet can yield no frame or several, since the decoder may hold frames back to reorder
    // them; this reads until none is ready.
    const auto drain = [&] {
        while (avcodec_receive_frame(decoder, frame) == 0)
            ++frames;
    };
    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == streamIndex && avcodec_send_packet(decoder, packet) == 0) drain();
        // av_read_frame hands over a new reference each time, for packets of other streams too, so
        // the release is outside the if.
        av_packet_unref(packet);
    }
    // The null packet tells the decoder that the input is over, so it gives up the frames it still
    // holds; without it the count could fall short of 75.
    avcodec_send_packet(decoder, nullptr);
    drain();
    EXPECT_EQ(frames, 75); // 2.5 s at 30 frames a second, the last one included
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    // parameters points into format, so format is closed last.
    avformat_close_input(&format);
}
