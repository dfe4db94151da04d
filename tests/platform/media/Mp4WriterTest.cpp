/*
 * Records tiny clips with Mp4Writer into a scratch folder and reads them back, mostly as packet
 * times through Mp4Probe, in one test also as pixels and sound through VideoDecoder and AudioClip.
 * Pictures and sound are committed with nanosecond stamps, and the tests check the seconds those
 * stamps turn into. A recording runs in a fixed order: open, commit, Finish, then read. A writer
 * destroyed before Finish takes its file with it.
 */
#include "platform/media/Mp4Writer.h"
#include "platform/audio/AudioClip.h"
#include "platform/media/VideoDecoder.h"

#include "../io/ScratchFolder.h"
#include "Mp4Probe.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Quillane {
namespace {

using Testing::ScratchFolder;

// Nanoseconds in a millisecond, the unit of the writer's stamps: 2000 * Ms is two seconds.
constexpr std::int64_t Ms = 1'000'000;

// Both sides are even because Open refuses an odd width. Fields not set here keep the defaults of
// Mp4WriterSettings.
Mp4WriterSettings Small(int channels = 1) {
    Mp4WriterSettings settings;
    settings.width = 64;
    settings.height = 48;
    settings.sampleRate = 48000;
    settings.channels = channels;
    return settings;
}

// Four bytes per pixel with no padding between rows: 64 x 48 gives 12288 bytes, the size
// CommitFrame expects for Small().
std::vector<std::uint8_t> Solid(const Mp4WriterSettings& s, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(s.width) * s.height * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = r;
        rgba[i + 1] = g;
        rgba[i + 2] = b;
        rgba[i + 3] = 255;
    }
    return rgba;
}

// A 440 Hz tone of `seconds`, committed as a capture would: buffers of 1024 sample frames stamped by
// their own start from `startNs`, each stamp off by `jitterNs` one way or the other.
void CommitTone(Mp4Writer& writer, double seconds, std::int64_t startNs, std::int64_t jitterNs = 0) {
    const Mp4WriterSettings& s = writer.settings();
    const int total = static_cast<int>(std::lround(seconds * s.sampleRate));
    for (int first = 0, n = 0; first < total; first += 1024, ++n) {
        // The last buffer is usually short: 1.5 s at 48000 Hz is 72000 frames, so 70 full buffers
        // and one of 320.
        const int frames = std::min(1024, total - first);
        std::vector<float> buffer(static_cast<std::size_t>(frames * s.channels));
        for (int i = 0; i < frames; ++i)
            for (int c = 0; c < s.channels; ++c)
                buffer[static_cast<std::size_t>(i * s.channels + c)] =
                    0.5f * static_cast<float>(std::sin(2 * M_PI * 440.0 * (first + i) / s.sampleRate));
        // Computed from the running frame count, not by adding up a rounded buffer length, so
        // rounding never accumulates: frame 1024 at 48000 Hz gives 21333333 ns. The 64-bit product
        // matters, as 1024 * 1'000'000'000 overflows an int. Even buffers are stamped late by the
        // jitter, odd ones early.
        const std::int64_t stamp = startNs + std::int64_t{first} * 1'000'000'000 / s.sampleRate +
                                   (n % 2 == 0 ? jitterNs : -jitterNs);
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(writer.CommitSamples(buffer, stamp)) << writer.error();
    }
}

// Uses EXPECT because ASSERT needs a function returning void. Callers therefore check for null
// themselves before they use the writer.
std::unique_ptr<Mp4Writer> OpenOrFail(const std::filesystem::path& file, const Mp4WriterSettings& settings) {
    std::string error;
    auto writer = Mp4Writer::Open(file, settings, error);
    EXPECT_NE(writer, nullptr) << error;
    return writer;
}

TEST(Mp4WriterTest, StillCardsHeldWhileTheirSoundPlays) {
    ScratchFolder folder;
    const auto file = folder / "cards.mp4";
    const Mp4WriterSettings settings = Small(2);
    auto writer = OpenOrFail(file, settings);
    ASSERT_NE(writer, nullptr);
    ASSERT_TRUE(writer->CommitFrame(Solid(settings, 250, 20, 20), 0));
    CommitTone(*writer, 2.0, 0);
    ASSERT_TRUE(writer->CommitFrame(Solid(settings, 20, 250, 20), 2000 * Ms));
    CommitTone(*writer, 1.5, 2000 * Ms);
    // Stamped exactly where the sound ends (2.0 + 1.5 s), so this card adds next to nothing to the
    // length and the video track still ends at 3.5 s.
    ASSERT_TRUE(writer->CommitFrame(Solid(settings, 20, 20, 250), 3500 * Ms));
    ASSERT_TRUE(writer->Finish()) << writer->error();
    writer.reset();

    const Mp4Probe probe = Mp4Probe::Read(file);
    ASSERT_TRUE(probe.opened) << probe.error;
    EXPECT_EQ(probe.videoCodec, "h264");
    EXPECT_EQ(probe.audioCodec, "aac");
    EXPECT_EQ(probe.width, 64);
    EXPECT_EQ(probe.sampleRate, 48000);
    EXPECT_EQ(probe.channels, 2);
    ASSERT_EQ(probe.video.size(), 3u);
    EXPECT_NEAR(probe.video[1].time, 2.0, 1e-3);
    EXPECT_NEAR(probe.video[0].duration, 2.0, 1e-3) << "each card lasts until the next one";
    EXPECT_NEAR(Mp4Probe::End(probe.video), 3.5, 2e-3) << "the last card lasts until the sound ends";
    EXPECT_NEAR(Mp4Probe::End(probe.audio), 3.5, 2e-3);
    EXPECT_NEAR(probe.duration, 3.5, 5e-3);
    for (const Mp4Probe::Packet& packet : probe.audio)
        EXPECT_GT(packet.duration, 0);

    std::string error;
    auto decoder = VideoDecoder::Open(file, error);
    ASSERT_NE(decoder, nullptr) << error;
    std::vector<std::uint8_t> rgba;
    double seconds = 0;
    std::vector<std::array<int, 3>> colours;
    while (decoder->NextFrame(rgba, seconds)) {
        // Byte offset of the pixel at column 32, row 24 of the 64-wide picture: (24 * 64 + 32) * 4
        // = 6272.
        const std::size_t middle = (24 * 64 + 32) * 4;
        colours.push_back({rgba[middle], rgba[middle + 1], rgba[middle + 2]});
    }
    ASSERT_EQ(colours.size(), 3u);
    // Compared with a tolerance of 12 per channel, since H.264 and its colour conversion do not
    // give back exact values.
    const std::array<std::array<int, 3>, 3> expected{{{250, 20, 20}, {20, 250, 20}, {20, 20, 250}}};
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t c = 0; c < 3; ++c)
            EXPECT_NEAR(colours[i][c], expected[i][c], 12) << "card " << i;

    // The 0.03 s tolerance is a little wider than one AAC block of 1024 frames, about 0.021 s at
    // 48000 Hz.
    const auto clip = AudioClip::LoadFile(file);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 3.5, 0.03);
}

TEST(Mp4WriterTest, LiveFramesAtTheFrameRateWithAKeyFrameEveryThree) {
    ScratchFolder folder;
    const auto file = folder / "live.mp4";
    const Mp4WriterSettings settings = Small();
    auto writer = OpenOrFail(file, settings);
    ASSERT_NE(writer, nullptr);
    for (int i = 0; i < 12; ++i) {
        const auto level = static_cast<std::uint8_t>(i * 20);
        // Multiplying before dividing keeps the stamps from drifting: frame 1 is at 33333333 ns,
        // frame 3 at exactly 100 ms.
        ASSERT_TRUE(writer->CommitFrame(Solid(settings, level, level, level), i * 1'000'000'000LL / 30));
    }
    ASSERT_TRUE(writer->Finish());
    const Mp4Probe probe = Mp4Probe::Read(file);
    ASSERT_EQ(probe.video.size(), 12u);
    for (std::size_t i = 0; i < probe.video.size(); ++i) {
        // Key frames fall on 0, 3, 6 and 9. The test sets no key spacing, so this pins the default
        // settings.
        EXPECT_EQ(probe.video[i].key, i % 3 == 0) << "frame " << i;
        // Holds for frame 11 too, which has neither a following frame nor any sound to give it an
        // end.
        EXPECT_NEAR(probe.video[i].duration, 1.0 / 30, 1e-3) << "frame " << i;
    }
    EXPECT_TRUE(probe.audio.empty());
}

// Where a buffer lands: stamps that wobble by a few milliseconds (a capture clock) keep the sound
// gapless; a buffer stamped well after the end comes after silence; one stamped before follows on.
TEST(Mp4WriterTest, SoundIsGaplessUnderJitterAndPlacedAfterRealGaps) {
    struct Case {
        const char* name;
        // The first tone covers 0 to 1 s, so a start of 1000 ms is contiguous, a smaller one
        // overlaps and a larger one leaves a gap.
        std::int64_t secondStartNs;
        std::int64_t jitterNs;
        double expectedEnd;
    };
    // Expected ends follow from where the second tone is placed: 990 ms is moved to 1.0 s and ends
    // at 2.0, not 1.99, while 1500 ms is kept and ends at 2.5. The 1 ms tolerance below is tight
    // enough to tell these apart.
    const Case cases[] = {
        {"contiguous, jittered stamps", 1000 * Ms, 4 * Ms, 2.0},
        {"stamped 10 ms early: follows on", 990 * Ms, 0, 2.0},
        {"half a second later: silence between", 1500 * Ms, 0, 2.5},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        const auto file = folder / "sound.mp4";
        auto writer = OpenOrFail(file, Small());
        ASSERT_NE(writer, nullptr);
        ASSERT_TRUE(writer->CommitFrame(Solid(writer->settings(), 0, 0, 0), 0));
        CommitTone(*writer, 1.0, 0, c.jitterNs);
        CommitTone(*writer, 1.0, c.secondStartNs, c.jitterNs);
        // Read before Finish: the writer's own idea of the sound's end must agree with the packets
        // probed afterwards.
        EXPECT_NEAR(static_cast<double>(writer->soundEndNs()) / 1e9, c.expectedEnd, 1e-3) << c.name;
        ASSERT_TRUE(writer->Finish());
        EXPECT_NEAR(Mp4Probe::End(Mp4Probe::Read(file).audio), c.expectedEnd, 2e-3) << c.name;
    }
}

TEST(Mp4WriterTest, RefusalsSayWhyAndLeaveNoFile) {
    ScratchFolder folder;
    std::string error;
    Mp4WriterSettings odd = Small();
    odd.width = 63;
    EXPECT_EQ(Mp4Writer::Open(folder / "odd.mp4", odd, error), nullptr);
    EXPECT_NE(error.find("even"), std::string::npos) << error;
    EXPECT_EQ(Mp4Writer::Open(folder / "missing" / "x.mp4", Small(), error), nullptr);
    // The message has to contain "missing", the name of the folder that does not exist; Open does
    // not create it.
    EXPECT_NE(error.find("missing"), std::string::npos) << error;

    const auto file = folder / "dropped.mp4";
    {
        // Never finished: leaving this block destroys the writer, which must then remove the file
        // it had already created.
        auto writer = OpenOrFail(file, Small());
        ASSERT_NE(writer, nullptr);
        // Ten bytes instead of 12288. The refusal does not end the recording, as the samples
        // committed next are accepted.
        EXPECT_FALSE(writer->CommitFrame(std::vector<std::uint8_t>(10), 0));
        EXPECT_NE(writer->error().find("size"), std::string::npos);
        const float three[3] = {0, 0, 0};
        EXPECT_TRUE(writer->CommitSamples(three, 0)) << "mono takes any count";
        EXPECT_TRUE(std::filesystem::exists(file));
    }
    EXPECT_FALSE(std::filesystem::exists(file)) << "a recording given up leaves nothing half-written";

    auto finished = OpenOrFail(folder / "done.mp4", Small(2));
    ASSERT_NE(finished, nullptr);
    // Three values in stereo are one and a half sample frames.
    const float half[3] = {0, 0, 0};
    EXPECT_FALSE(finished->CommitSamples(half, 0)) << "a stereo buffer cut inside a frame";
    // Finish succeeds although nothing was accepted, and from then on the writer refuses frames.
    ASSERT_TRUE(finished->Finish());
    EXPECT_FALSE(finished->CommitFrame(Solid(finished->settings(), 0, 0, 0), 0));
    finished.reset();
    EXPECT_TRUE(std::filesystem::exists(folder / "done.mp4")) << "a finished video stays";
}

} // namespace
} // namespace Quillane
