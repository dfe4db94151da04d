/*
 * Drives voice generation from a table on disk to finished clips and checks what lands there. A
 * fixture test writes the table, then runs the generator, which leaves a .wav and a .words.json
 * per clip under the content folder and a stamp under the stamps folder; the test then decodes
 * those files or counts what the run reports. The folders are fresh for each fixture test, while
 * the synthesizer is shared by the whole process. The sox and WAV format checks need neither and
 * stand outside the fixture.
 */
#include "voicegen/VoiceGenerator.h"
#include "ScratchDir.h"
#include "common/AtomicFile.h"
#include "voicegen/ClipPruner.h"
#include "voicegen/LoudnessNormalizer.h"
#include "voicegen/SoxCommand.h"
#include "voicegen/WavFile.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

using Quillane::Tools::AtomicFile;
using Quillane::Tools::VoiceGenerator;
using Quillane::Tools::WavFile;

namespace {

class VoiceGeneratorTest : public ::testing::Test {
protected:
    // espeak-ng cannot be started twice in one process: every test shares one synthesizer.
    static Quillane::Tools::SpeechSynthesizer& Synthesizer() {
        // Built on the first call and kept until the process ends. It uses default settings, the
        // same ones the loudness test reads its target from, so the two must change together.
        static Quillane::Tools::SpeechSynthesizer synthesizer{Quillane::Tools::VoiceSettings{}};
        return synthesizer;
    }

    std::filesystem::path Content() const { return _scratch.path() / "content"; }
    std::filesystem::path Table() const { return _scratch.path() / "voices.tsv"; }
    std::filesystem::path Stamps() const { return _scratch.path() / "stamps"; }

    void WriteTable(const std::string& contents) const { AtomicFile::Write(Table(), contents); }

    Quillane::Tools::VoiceRunReport Run() const {
        // A new generator each time: when a second run skips a clip, it does so from the files
        // left in Content() and Stamps(), not from anything this object remembers.
        VoiceGenerator generator(Content(), Stamps(), Synthesizer());
        return generator.Run(Table());
    }

    WavFile Clip(const std::string& clipPath) const {
        const auto wav = WavFile::Decode(AtomicFile::Read(Content() / (clipPath + ".wav")));
        // ASSERT_TRUE would not compile here, as it returns void. The failure is recorded and an
        // empty WavFile goes back, so the caller's own checks still run.
        EXPECT_TRUE(wav.has_value()) << clipPath;
        return wav.value_or(WavFile{});
    }

    // Returned by value because the parsed document is gone when the statement ends; callers may
    // loop over the result directly. A file without a "words" array throws and so fails the test.
    boost::json::array Words(const std::string& clipPath) const {
        return boost::json::parse(AtomicFile::Read(Content() / (clipPath + ".words.json")))
            .at("words")
            .as_array();
    }

private:
    ScratchDir _scratch;
};

// Share of samples where the signal changes sign: high for noise-like sounds (ch, s, f), low for vowels.
double ZeroCrossingRate(const WavFile& wav) {
    int crossings = 0;
    // Zero counts as positive, so digital silence adds no crossings. The samples 1, -1, 0, 2 cross
    // twice, which gives 2 / 4 = 0.5.
    for (std::size_t i = 1; i < wav.samples.size(); ++i)
        crossings += (wav.samples[i - 1] < 0) != (wav.samples[i] < 0);
    return wav.samples.empty() ? 0.0
                               : static_cast<double>(crossings) / static_cast<double>(wav.samples.size());
}

} // namespace

TEST_F(VoiceGeneratorTest, SentenceBecomesMonoWavWithWordTimes) {
    WriteTable("GameSounds/Shell/bonjour\tBonjour ! Je suis Fenouil.\n");
    EXPECT_EQ(Run().generated, 1);

    const WavFile wav = Clip("GameSounds/Shell/bonjour");
    EXPECT_EQ(wav.sampleRate, 22050);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.bitsPerSample, 16);
    // Four words at about 130 words a minute with a pause after "Bonjour !".
    EXPECT_GT(wav.DurationSeconds(), 1.2);
    // Four words at 130 a minute take about 1.85 seconds, so the window leaves room on both sides
    // for pauses and changes of pace.
    EXPECT_LT(wav.DurationSeconds(), 4.0);

    const auto words = Words("GameSounds/Shell/bonjour");
    const std::vector<std::string> expected = {"Bonjour", "Je", "suis", "Fenouil"};
    // Stops the test on a mismatch, because the loop below indexes expected by the position in
    // words.
    ASSERT_EQ(words.size(), expected.size());
    double previousEnd = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto& word = words[i].as_object();
        EXPECT_EQ(word.at("text").as_string(), expected[i]);
        const double start = word.at("start_time").to_number<double>();
        const double end = word.at("end_time").to_number<double>();
        // Gaps between words are allowed, overlaps are not: a word may start no earlier than the
        // one before it ended.
        EXPECT_GE(start, previousEnd) << expected[i];
        EXPECT_GT(end, start) << expected[i];
        EXPECT_LE(end, wav.DurationSeconds() + 1e-3) << expected[i];
        previousEnd = end;
    }
}

TEST_F(VoiceGeneratorTest, WordsKeepApostrophesAndAccentsAndDropPunctuation) {
    // The quotation marks and the question mark stand apart between spaces, so splitting at spaces
    // alone would list them as words. The curly apostrophe sits inside a word and must not split
    // it.
    WriteTable("GameSounds/Shell/demande\tDemande à un adulte de t’aider.\n"
               "GameSounds/Shell/qui\t« Qui joue aujourd’hui ? »\n");
    Run();
    std::vector<std::string> texts;
    for (const auto& word : Words("GameSounds/Shell/demande"))
        texts.emplace_back(word.at("text").as_string());
    EXPECT_EQ(texts, (std::vector<std::string>{"Demande", "à", "un", "adulte", "de", "t’aider"}));
    texts.clear();
    for (const auto& word : Words("GameSounds/Shell/qui"))
        texts.emplace_back(word.at("text").as_string());
    EXPECT_EQ(texts, (std::vector<std::string>{"Qui", "joue", "aujourd’hui"}));
}

TEST_F(VoiceGeneratorTest, RespelledWordIsSaidAsRespelledAndListedAsWritten) {
    // The plain line is the yardstick: both clips show the same words, so only a difference in
    // samples can prove that the spelling after the bar reached the synthesizer.
    WriteTable("GameSounds/plain\tJe suis Fenouil.\nGameSounds/respelled\tJe suis {Fenouil|Fenouille}.\n");
    Run();
    std::vector<std::string> texts;
    for (const auto& word : Words("GameSounds/respelled"))
        texts.emplace_back(word.at("text").as_string());
    EXPECT_EQ(texts, (std::vector<std::string>{"Je", "suis", "Fenouil"}));
    EXPECT_NE(Clip("GameSounds/plain").samples, Clip("GameSounds/respelled").samples);
}

TEST_F(VoiceGeneratorTest, PhonemeLinesGiveShortSoundsWithoutWords) {
    // "ch" is the sound [S], never the letter names "cé-ache".
    WriteTable("WorldWidePhonems/ch\t[[S]]\nWorldWidePhonems/ch_long\t[[S:]]\nWorldWidePhonems/a\t[[a]]\n");
    EXPECT_EQ(Run().generated, 3);
    for (const char* clip : {"WorldWidePhonems/ch", "WorldWidePhonems/ch_long", "WorldWidePhonems/a"}) {
        const WavFile wav = Clip(clip);
        EXPECT_GT(wav.DurationSeconds(), 0.05) << clip;
        EXPECT_LT(wav.DurationSeconds(), 0.6) << clip;
        EXPECT_TRUE(Words(clip).empty()) << clip;
    }
    EXPECT_GT(Clip("WorldWidePhonems/ch_long").DurationSeconds(),
              Clip("WorldWidePhonems/ch").DurationSeconds());
    // [S] is a hiss all through (many zero crossings); a letter name read aloud would carry a vowel, and the
    // vowel [a] is voiced (few crossings).
    EXPECT_GT(ZeroCrossingRate(Clip("WorldWidePhonems/ch")), 0.28);
    // At 22050 samples a second, a rate of 0.15 is about 3300 crossings, like a pure tone near
    // 1650 Hz; the 0.28 asked of the hiss matches one near 3090 Hz. The gap keeps small changes in
    // the voice from tipping either check.
    EXPECT_LT(ZeroCrossingRate(Clip("WorldWidePhonems/a")), 0.15);
}

TEST_F(VoiceGeneratorTest, AWhisperedConsonantAndALoudVowelComeOutAtTheSameLevel) {
    // espeak-ng says [f] some 25 dB below [a]; the clips leave the build at the settings' level.
    WriteTable("WorldWidePhonems/f\t[[f:f:]]\nWorldWidePhonems/a\t[[a]]\nGameSounds/phrase\tBravo, tu as "
               "trouvé !\n");
    Run();
    const double target = Quillane::Tools::VoiceSettings{}.rmsDb;
    for (const char* clip : {"WorldWidePhonems/f", "WorldWidePhonems/a", "GameSounds/phrase"}) {
        const auto file = Content() / (std::string(clip) + ".wav");
        // The tolerance is tiny beside the 25 dB between the raw sounds, so a clip left at its
        // spoken level cannot pass for both [f] and [a].
        EXPECT_NEAR(Quillane::Tools::LoudnessNormalizer::RmsDb(file), target, 0.2) << clip;
        int loudest = 0;
        // The loop keeps the whole returned WavFile alive because it binds to its member directly.
        // Widening to int lets -32768 become 32768, so both ends of the 16-bit range fail the
        // check below.
        for (const std::int16_t sample : Clip(clip).samples)
            loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
        EXPECT_LT(loudest, 32767) << clip << " clips";
    }
}

TEST(SoxCommandTest, AFailureSaysWhatSoxSaid) {
    try {
        Quillane::Tools::SoxCommand::Run({"/nonexistent/clip.wav", "-n", "stats"});
        ADD_FAILURE() << "sox read a file that is not there";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/clip.wav"), std::string::npos) << error.what();
    }
}

TEST_F(VoiceGeneratorTest, ChangingOneLineRegeneratesOnlyThatClip) {
    WriteTable("GameSounds/a\tBravo !\nGameSounds/b\tOn y va !\nGameSounds/c\tÀ bientôt !\n");
    EXPECT_EQ(Run().generated, 3);
    const std::string before_a = AtomicFile::Read(Content() / "GameSounds/a.wav");
    // The time is kept besides the bytes because speaking the same text again could give an
    // identical file; an unchanged time shows that the clip was not rewritten.
    const auto time_a = std::filesystem::last_write_time(Content() / "GameSounds/a.wav");
    const std::string before_b = AtomicFile::Read(Content() / "GameSounds/b.wav");

    const auto unchanged = Run();
    EXPECT_EQ(unchanged.generated, 0);
    EXPECT_EQ(unchanged.upToDate, 3);

    WriteTable("GameSounds/a\tBravo !\nGameSounds/b\tOn y va, on joue !\nGameSounds/c\tÀ bientôt !\n");
    const auto changed = Run();
    EXPECT_EQ(changed.generated, 1);
    EXPECT_EQ(changed.upToDate, 2);
    EXPECT_EQ(AtomicFile::Read(Content() / "GameSounds/a.wav"), before_a);
    EXPECT_EQ(std::filesystem::last_write_time(Content() / "GameSounds/a.wav"), time_a);
    EXPECT_NE(AtomicFile::Read(Content() / "GameSounds/b.wav"), before_b);
}

TEST_F(VoiceGeneratorTest, MissingClipFileIsRegeneratedEvenWithAStamp) {
    WriteTable("GameSounds/a\tBravo !\nGameSounds/b\tOn y va !\n");
    Run();
    // Each clip loses a different half of its pair, so a count of 2 shows that either missing file
    // is enough to make the clip again.
    std::filesystem::remove(Content() / "GameSounds/b.wav");
    std::filesystem::remove(Content() / "GameSounds/a.words.json");
    const auto report = Run();
    EXPECT_EQ(report.generated, 2);
    EXPECT_TRUE(std::filesystem::exists(Content() / "GameSounds/b.wav"));
    EXPECT_TRUE(std::filesystem::exists(Content() / "GameSounds/a.words.json"));
}

TEST_F(VoiceGeneratorTest, BadTableFailsWithItsPlaceAndWritesNothing) {
    WriteTable("GameSounds/a\tBravo !\n../escape\tNon\n");
    try {
        Run();
        FAIL() << "a path leaving the content tree was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("voices.tsv:2"), std::string::npos) << error.what();
    }
    // The first line is valid, so the absence of its clip shows that the whole table is checked
    // before anything is written.
    EXPECT_FALSE(std::filesystem::exists(Content() / "GameSounds/a.wav"));
    EXPECT_FALSE(std::filesystem::exists(Content().parent_path() / "escape.wav"));
}

TEST_F(VoiceGeneratorTest, PruningRemovesOnlyTheClipsNoTableLists) {
    WriteTable("GameSounds/keep\tBravo !\nGameSounds/Old/gone\tOn y va !\n");
    Run();
    AtomicFile::Write(Content() / "GameSounds/other.wav", "not generated by a table"); // no stamp: not ours
    // The result counts clips, not files: one clip goes, though its sound, its words and its stamp
    // are all removed.
    EXPECT_EQ(Quillane::Tools::ClipPruner::Prune(Content(), Stamps(), {"GameSounds/keep"}), 1);
    EXPECT_TRUE(std::filesystem::exists(Content() / "GameSounds/keep.wav"));
    EXPECT_TRUE(std::filesystem::exists(Content() / "GameSounds/other.wav"));
    for (const auto& gone :
         {Content() / "GameSounds/Old/gone.wav", Content() / "GameSounds/Old/gone.words.json",
          Stamps() / "GameSounds/Old/gone.stamp"})
        EXPECT_FALSE(std::filesystem::exists(gone)) << gone;
    // With the stamp gone there is nothing left to prune, and the unstamped other.wav is still not
    // counted.
    EXPECT_EQ(Quillane::Tools::ClipPruner::Prune(Content(), Stamps(), {"GameSounds/keep"}), 0);
}

TEST(WavFile, EncodeDecodeRoundTripAndRejectsOtherData) {
    // Both ends of the 16-bit range and the values around zero are here to expose a wrong sign or
    // byte order.
    const std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768, 1234};
    const auto wav = WavFile::Decode(WavFile::Encode(samples, 22050));
    ASSERT_TRUE(wav.has_value());
    EXPECT_EQ(wav->samples, samples);
    EXPECT_EQ(wav->sampleRate, 22050);
    EXPECT_NEAR(wav->DurationSeconds(), 6.0 / 22050, 1e-9);

    std::string truncated = WavFile::Encode(samples, 22050);
    // Four bytes are two 16-bit samples, so what remains still ends on a whole sample and only the
    // stated length gives the cut away.
    truncated.resize(truncated.size() - 4); // data chunk claims more than is there
    // The explicit length of 12 is needed because a plain literal would end at its first zero
    // byte, leaving just "RIFF".
    for (const std::string& bytes : {std::string(), std::string("RIFF\0\0\0\0WAVE", 12), truncated,
                                     std::string("ID3 not a wave file at all")})
        EXPECT_FALSE(WavFile::Decode(bytes).has_value());
}
