// The reading video written from a session's captures, read back: one card per sentence and one to end,
// each shown from the start of its take, the sound of every buffer, the length of the takes.

#include "reading/video/ReadAloneVideoRecorder.h"
#include "reading/video/ReadAloneVideoLayout.h"
#include "reading/video/ReadingVideoParts.h"

#include "../../platform/io/ScratchFolder.h"
#include "../../progression/ProgressionFixture.h"
#include "Mp4Probe.h"

#include "platform/audio/Mixer.h"
#include "platform/core/GameObject.h"
#include "platform/core/LogCapture.h"
#include "platform/core/SceneManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/media/VideoDecoder.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace Quillane {
namespace {

constexpr int Rate = 48000;
constexpr int Buffer = 1024; // sample frames a capture buffer holds

// A take of `seconds` as reading alone captures it: mixer-format buffers stamped at their start.
void AddTake(PcmSamplesBySentence& samples, TimestampsBySentence& stamps, double seconds, float level) {
    // A new entry goes on both lists together, as the recorder pairs sound and stamps by sentence
    // index and then by buffer index.
    samples.emplace_back();
    stamps.emplace_back();
    const int channels = Mixer::Shared().channels();
    const int frames = static_cast<int>(std::lround(seconds * Rate));
    for (int first = 0; first < frames; first += Buffer) {
        // The last buffer is cut to what remains: 2.0 s is 96000 frames, so 93 full buffers and
        // one of 768.
        const int count = std::min(Buffer, frames - first);
        samples.back().emplace_back(static_cast<std::size_t>(count * channels), level);
        // Stamps count nanoseconds from the start of their own take, so each take begins at 0. The
        // product is made in 64 bits, since a 32-bit one would overflow at the second buffer.
        stamps.back().push_back(std::int64_t{first} * 1'000'000'000 / Rate);
    }
}

class ReadAloneVideoRecorderTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        // Must follow the base SetUp, which points the resources at the test's own content tree.
        Resources::SetRoot(QUILLANE_TEST_CONTENT_DIR);
        // AddTake reads the channel count from this shared mixer, and its stamps assume this rate,
        // so the format is set before any take is made.
        Mixer::Shared().SetFormat(Rate, 2);
        account = std::make_shared<FakeAccount>();
        ProgressionAccount::SetProvider(account);
        // Environment variables belong to the whole process, so TearDown unsets both.
        setenv("XDG_VIDEOS_DIR", videos.path().c_str(), 1);
        setenv("TMPDIR", temporary.path().c_str(), 1); // where recordings are written first
        ReadAloneVideoLayout layout;
        layout.width = 640; // half size: the test reads every card back
        layout.height = 360;
        layout.titleSize /= 2;
        layout.readerSize /= 2;
        layout.sentenceSize /= 2;
        recorder = &BuildReadAloneVideoRecorder(SceneManager::GetActiveScene(), layout);
        text.StoryName = "Le lama de Lili";
        text.Sentences = {"Lili a un lama.", "Le lama a une <mute>h</mute>otte.", "Il va à la mare."};
    }
    void TearDown() override {
        unsetenv("XDG_VIDEOS_DIR");
        unsetenv("TMPDIR");
        ProgressionFixture::TearDown();
    }

    // Runs Record to its end on the frame loop; the progress reports it made.
    std::vector<float> Record() {
        std::vector<float> reports;
        bool done = false;
        recorder->StartTask([&]() -> Task {
            co_await recorder->Record(text, samples, stamps, [&](float p) { reports.push_back(p); });
            done = true;
        });
        // The frame limit turns a recording that never finishes into a failed expectation instead
        // of an endless loop.
        for (int frame = 0; frame < 2000 && !done; ++frame)
            platform.Step();
        EXPECT_TRUE(done);
        return reports;
    }

    HeadlessPlatform platform{engine, HeadlessPlatform::Options{320, 200, QUILLANE_TEST_CONTENT_DIR}};
    Testing::ScratchFolder videos;
    Testing::ScratchFolder temporary;
    std::shared_ptr<FakeAccount> account;
    ReadAloneVideoRecorder* recorder = nullptr;
    ReadAloneData text;
    PcmSamplesBySentence samples;
    TimestampsBySentence stamps;
};

TEST_F(ReadAloneVideoRecorderTest, OneCardPerSentenceHeldWhileItsTakePlays) {
    const double takes[] = {2.0, 3.1, 1.5};
    for (int i = 0; i < 3; ++i)
        AddTake(samples, stamps, takes[i], 0.1f * static_cast<float>(i + 1));
    std::size_t buffers = 0;
    for (const auto& sentence : samples)
        buffers += sentence.size();

    const std::vector<float> reports = Record();
    ASSERT_FALSE(recorder->_path.empty()) << recorder->_failure;
    EXPECT_EQ(recorder->_path.filename().string().rfind("Lecture_Zoé_", 0), 0u) << recorder->_path;
    // The takes make 94, 146 and 71 buffers, 311 in all. The first report is expected after 20 of
    // them; at that pace there are 15 on the way, and a closing one at 1.0.
    ASSERT_EQ(reports.size(), buffers / ReadAloneVideoRecorder::BuffersPerReport + 1);
    EXPECT_NEAR(reports[0], 20.0f / static_cast<float>(buffers), 1e-6f);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_EQ(reports.back(), 1.0f);

    const Mp4Probe probe = Mp4Probe::Read(recorder->_path);
    ASSERT_TRUE(probe.opened) << probe.error;
    EXPECT_EQ(probe.width, 640);
    EXPECT_EQ(probe.channels, 2);
    ASSERT_EQ(probe.video.size(), 4u) << "three cards and the closing one";
    // Each card comes at its sentence's start: the take before it, up to its last buffer, and 2.5 ms.
    double start = 0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(probe.video[static_cast<std::size_t>(i)].time, start, 1e-3) << "card " << i;
        // The next card follows the last buffer's start, not its end. The first take's last stamp
        // is 1.984 s, so card 1 comes at 1.9865 s, slightly before the 2.0 s of sound are over.
        start += static_cast<double>(stamps[static_cast<std::size_t>(i)].back()) / 1e9 + 0.0025;
    }
    const double total = 2.0 + 3.1 + 1.5;
    // For 6.6 s of takes the file must last between 6.598 and 6.6075 s.
    EXPECT_GE(probe.duration, total - 0.002);
    EXPECT_LE(probe.duration, total + 3 * 0.0025) << "the takes' total plus 2.5 ms a sentence at most";
    EXPECT_NEAR(Mp4Probe::End(probe.audio), total, 0.002) << "every buffer's sound is there";

    // The cards read back: each sentence's differs from the others, the closing one repeats the last.
    std::string error;
    auto decoder = VideoDecoder::Open(recorder->_path, error);
    ASSERT_NE(decoder, nullptr) << error;
    std::vector<std::vector<std::uint8_t>> cards;
    std::vector<std::uint8_t> rgba;
    double seconds = 0;
    while (decoder->NextFrame(rgba, seconds))
        cards.push_back(rgba);
    ASSERT_EQ(cards.size(), 4u);
    const auto differing = [](const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        std::size_t count = 0;
        // Steps by whole RGBA pixels and compares the red value alone. A difference up to 40 is
        // put down to encoding, so the result counts pixels that clearly changed.
        for (std::size_t i = 0; i < a.size(); i += 4)
            count += std::abs(a[i] - b[i]) > 40 ? 1 : 0;
        return count;
    };
    EXPECT_GT(differing(cards[0], cards[1]), 500u);
    EXPECT_GT(differing(cards[1], cards[2]), 500u);
    EXPECT_LT(differing(cards[2], cards[3]), 50u);
    const std::filesystem::path shots = std::filesystem::path(QUILLANE_TEST_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(shots);
    // Saved beside the test binary, outside the scratch folders, so the picture can be looked at
    // after the run.
    Texture::FromPixels(640, 360, cards[1]).SavePng(shots / "reading_video_card.png");
    // The card's cream background at its corner, as the layout gives it.
    EXPECT_NEAR(cards[0][0], 0xFB, 8);
    EXPECT_NEAR(cards[0][1], 0xF5, 8);
}

TEST_F(ReadAloneVideoRecorderTest, ASentenceWithoutCaptureStillHasItsCard) {
    AddTake(samples, stamps, 1.0, 0.2f);
    // The empty entries hold the second sentence's place. Without them the last take would be
    // paired with the wrong sentence.
    samples.emplace_back();
    stamps.emplace_back();
    AddTake(samples, stamps, 1.0, 0.3f);
    Record();
    ASSERT_FALSE(recorder->_path.empty()) << recorder->_failure;
    const Mp4Probe probe = Mp4Probe::Read(recorder->_path);
    ASSERT_EQ(probe.video.size(), 4u);
    // One second is 47 buffers, the last starting at about 0.9813 s, so the second card comes at
    // about 0.9838 s and the third at 0.9863 s.
    const double second = static_cast<double>(stamps[0].back()) / 1e9 + 0.0025;
    EXPECT_NEAR(probe.video[1].time, second, 1e-3);
    EXPECT_NEAR(probe.video[2].time, second + 0.0025, 1e-3) << "the silent sentence moves on by 2.5 ms only";
    EXPECT_LE(probe.duration, 2.0 + 3 * 0.0025);
}

TEST(ReadAloneVideoCard, SentencesShowWithoutTagsAndLiaisonMarks) {
    // A link becomes a space, other tags vanish and keep their content, and plain text comes
    // through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"Le <mute>h</mute>ibou dort.", "Le hibou dort."},
        {"les[link]amis", "les amis"},
        {"<color=\"red\">Lili</color> a <b>un</b> lama.", "Lili a un lama."},
        {"Rien à changer.", "Rien à changer."},
    };
    for (const auto& [sentence, shown] : cases)
        EXPECT_EQ(ReadAloneVideoRecorder::CardSentence(sentence), shown);
}

TEST_F(ReadAloneVideoRecorderTest, SavingMovesTheVideoIntoTheAlbumOnce) {
    // Saving before any recording must fail without creating the album folder, which the next
    // check relies on.
    EXPECT_FALSE(recorder->SaveToGallery().saved) << "nothing written yet";
    EXPECT_FALSE(std::filesystem::exists(videos / "Quillane"));
    AddTake(samples, stamps, 0.5, 0.2f);
    Record();
    const std::filesystem::path written = recorder->_path;
    ASSERT_FALSE(written.empty()) << recorder->_failure;
    const GallerySave save = recorder->SaveToGallery();
    ASSERT_TRUE(save.saved) << save.error;
    EXPECT_EQ(save.file.parent_path(), videos / "Quillane");
    // The video keeps its name when it moves; only the folder changes.
    EXPECT_EQ(save.file.filename(), written.filename());
    EXPECT_FALSE(std::filesystem::exists(written)) << "the temporary file is gone";
    EXPECT_FALSE(recorder->SaveToGallery().saved) << "a second save has nothing to save";
}

TEST_F(ReadAloneVideoRecorderTest, AFailureEndsTheTaskAndLeavesNoFile) {
    AddTake(samples, stamps, 0.5, 0.2f);
    // A valid take is present, so the missing camera is the one cause of failure, and the message
    // must speak of the card.
    recorder->_renderToTextureCamera = nullptr;
    // Created before Record so that it sees what the failing task logs.
    LogCapture log;
    Record();
    EXPECT_TRUE(recorder->_path.empty());
    EXPECT_NE(recorder->_failure.find("card"), std::string::npos) << recorder->_failure;
    EXPECT_TRUE(log.Contains("Reading video"));
    const auto folder = temporary / "quillane-recordings";
    // The recordings folder may never have been made or may be left empty; both count as leaving
    // nothing behind.
    EXPECT_TRUE(!std::filesystem::exists(folder) || std::filesystem::is_empty(folder))
        << "nothing half-written";
    EXPECT_FALSE(recorder->SaveToGallery().saved);
}

} // namespace
} // namespace Quillane
