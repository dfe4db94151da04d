/*
 * Checks that audio from files, memory, the resource system and raw samples becomes clips with the
 * right channels, rate, length and values. The WAV input is assembled byte by byte, so the
 * expected samples are known exactly, and one shared helper checks the clip however it was loaded.
 * Compressed input is made by running ffmpeg and can only be checked within tolerances.
 */
#include "platform/audio/AudioClip.h"
#include "platform/core/LogCapture.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/Resources.h"

#include "../io/ScratchFolder.h"

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>

namespace Quillane {
namespace {

using Testing::ScratchFolder;

// Writes the low byte first, as WAV requires, whatever the byte order of the machine: 0x1234
// becomes 34 12.
void Put16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

// The low half goes first, so 8000, which is 0x1F40, is written as 40 1F 00 00.
void Put32(std::string& out, std::uint32_t value) {
    Put16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(value >> 16));
}

// A 16-bit stereo WAV whose left channel holds 0.5 and right channel -0.25 throughout.
std::string StereoWav(int frames, int rate) {
    std::string data;
    for (int i = 0; i < frames; ++i) {
        // Full scale is 32768, so 16384 decodes to 0.5.
        Put16(data, static_cast<std::uint16_t>(16384));
        // The cast keeps the two's complement bits, giving 0xE000; read back as signed and divided
        // by 32768 this is -0.25.
        Put16(data, static_cast<std::uint16_t>(-8192));
    }
    std::string wav = "RIFF";
    // The RIFF size leaves out its own field and the tag before it: 4 bytes for WAVE, 24 for the
    // fmt chunk and 8 for the data header make 36, plus the samples.
    Put32(wav, static_cast<std::uint32_t>(36 + data.size()));
    wav += "WAVEfmt ";
    // Length of the fmt chunk body, which is the six fields written next.
    Put32(wav, 16);
    Put16(wav, 1); // PCM
    Put16(wav, 2);
    Put32(wav, static_cast<std::uint32_t>(rate));
    // Bytes per second: two channels of two bytes make 4 bytes a frame, so 8000 Hz gives 32000.
    Put32(wav, static_cast<std::uint32_t>(rate * 4));
    Put16(wav, 4);
    Put16(wav, 16);
    wav += "data";
    Put32(wav, static_cast<std::uint32_t>(data.size()));
    return wav + data;
}

// Expects StereoWav(4000, 8000). samples() counts frames, while data() holds both channels
// interleaved, hence 4000 against 8000 and the right channel at odd indices. A failed ASSERT
// leaves only this helper, and the calling test goes on.
void ExpectStereoClip(const std::shared_ptr<AudioClip>& clip) {
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->samples(), 4000);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    ASSERT_EQ(clip->data().size(), 8000u);
    EXPECT_FLOAT_EQ(clip->data()[0], 0.5f);
    EXPECT_FLOAT_EQ(clip->data()[1], -0.25f);
    EXPECT_FLOAT_EQ(clip->data()[7999], -0.25f);
}

TEST(AudioClipTest, DecodesAWavFileAndTheSameBytesFromMemory) {
    ScratchFolder folder;
    const std::string wav = StereoWav(4000, 8000);
    ASSERT_TRUE(AtomicFile::Write(folder / "bip.wav", wav));
    const auto fromFile = AudioClip::LoadFile(folder / "bip.wav");
    ExpectStereoClip(fromFile);
    // The clip is named after the file without its extension.
    EXPECT_EQ(fromFile->name(), "bip");
    const auto fromMemory =
        AudioClip::Decode("bip", std::span(reinterpret_cast<const std::uint8_t*>(wav.data()), wav.size()));
    ExpectStereoClip(fromMemory);
}

TEST(AudioClipTest, UnreadableAudioGivesNullAndAnError) {
    ScratchFolder folder;
    const std::string garbage = "this is not a sound at all, only text that goes on for a while";
    // The extension promises MP3 but the content does not match, so decoding has to fail and not
    // just opening.
    ASSERT_TRUE(AtomicFile::Write(folder / "bad.mp3", garbage));
    LogCapture log;
    EXPECT_FALSE(AudioClip::LoadFile(folder / "bad.mp3"));
    EXPECT_FALSE(AudioClip::LoadFile(folder / "absent.ogg"));
    EXPECT_FALSE(AudioClip::Decode(
        "bad", std::span(reinterpret_cast<const std::uint8_t*>(garbage.data()), garbage.size())));
    // No bytes at all is a failure like any other and gives null.
    EXPECT_FALSE(AudioClip::Decode("empty", {}));
    EXPECT_TRUE(log.Contains("bad"));
}

TEST(AudioClipTest, ClipsLoadThroughResourcesByPath) {
    ScratchFolder root;
    std::filesystem::create_directories(root / "WorldWideSounds");
    ASSERT_TRUE(AtomicFile::Write(root / "WorldWideSounds" / "lune.wav", StereoWav(4000, 8000)));
    Resources::SetRoot(root.path());
    // The root and the loader are both set before the first Load, which needs them to turn a path
    // without extension into a clip.
    AudioClip::RegisterResourceLoader();
    const auto clip = Resources::Load<AudioClip>("WorldWideSounds/lune");
    ExpectStereoClip(clip);
    // Compares pointers: a second load of the same path hands out the clip already loaded.
    EXPECT_EQ(Resources::Load<AudioClip>("WorldWideSounds/lune"), clip);
}

// Ogg Vorbis and MP3 come from the ffmpeg command line (installed with the FFmpeg libraries).
TEST(AudioClipTest, DecodesCompressedFormats) {
    ScratchFolder folder;
    for (const char* extension : {"ogg", "mp3"}) {
        SCOPED_TRACE(extension);
        const std::filesystem::path file = folder / (std::string("tone.") + extension);
        const std::string command =
            "ffmpeg -loglevel error -f lavfi -i sine=frequency=440:sample_rate=22050:duration=1 -ac 1 " +
            file.string() + " 2>/dev/null";
        // A machine without ffmpeg or without this encoder skips the test and does not fail it.
        if (std::system(command.c_str()) != 0) GTEST_SKIP() << "ffmpeg cannot encode " << extension;
        const auto clip = AudioClip::LoadFile(file);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->frequency(), 22050);
        // Codecs work in blocks and may pad the ends, so up to 0.06 s, or 1323 frames at 22050 Hz,
        // is allowed.
        EXPECT_NEAR(clip->length(), 1.0f, 0.06f);
        float peak = 0;
        for (float sample : clip->data())
            peak = std::max(peak, std::abs(sample));
        // The lower bound catches a clip decoded to silence. The upper one leaves room for lossy
        // coding to overshoot full scale slightly.
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 1.01f);
    }
}

TEST(AudioClipTest, ClipsFromSamplesDropAnIncompleteLastFrame) {
    // Five values in two channels make two whole frames; the fifth value has no partner and is
    // dropped, which leaves four.
    const AudioClip clip("made", {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}, 2, 44100);
    EXPECT_EQ(clip.samples(), 2);
    EXPECT_EQ(clip.data().size(), 4u);
    EXPECT_FLOAT_EQ(clip.length(), 2.0f / 44100.0f);
}

} // namespace
} // namespace Quillane
