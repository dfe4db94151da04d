/*
 * Turns a page's text into an MP3 and a file of word times, and skips the work when a stamp shows
 * that nothing has changed. The constructor gathers all that shapes the sound into one key;
 * Narrate combines it with the text into the page's stamp. Speech goes through a temporary WAV to
 * ffmpeg, and the results take their final names before the stamp is written.
 */
#include "bookgen/PageNarrator.h"

#include "common/AtomicFile.h"
#include "common/ToolCommand.h"
#include "voicegen/ClipStamp.h"
#include "voicegen/SoxCommand.h"
#include "voicegen/SpeechClip.h"
#include "voicegen/VoiceTable.h"
#include "voicegen/WavFile.h"

#include <stdexcept>

namespace Quillane::Tools {

namespace {

// This text only feeds the settings key. The ffmpeg arguments in Narrate are written separately,
// so a change there must be made here too, or old stamps would still match.
constexpr const char* MP3_SETTINGS = "mp3 libmp3lame 22050 Hz mono 64k";

// Keeps the first line of the output, or the whole of it when there is no line break.
std::string FfmpegVersion() {
    const std::string text = ToolCommand::Run("ffmpeg", {"-hide_banner", "-version"});
    return text.substr(0, text.find('\n'));
}

} // namespace

// The tools' versions are part of the key, so updating one makes each page be spoken again. A
// missing ffmpeg already fails here.
PageNarrator::PageNarrator(SpeechSynthesizer& synthesizer, std::filesystem::path stamps)
    : _synthesizer(synthesizer), _normalizer(synthesizer.Settings().rmsDb), _stamps(std::move(stamps)),
      _settingsKey(synthesizer.Settings().Key(synthesizer.EngineVersion(), SoxCommand::Version()) + "; " +
                   MP3_SETTINGS + "; " + FfmpegVersion()) {
}

bool PageNarrator::Narrate(const std::string& text, const std::filesystem::path& base) {
    const std::filesystem::path mp3 = base.string() + ".mp3";
    const std::filesystem::path words = base.string() + ".words.json";
    // Just the last part of the base names the stamp, so bases ending alike need separate stamp
    // folders.
    const std::filesystem::path stampFile = _stamps / (base.filename().string() + ".stamp");
    const std::string stamp = ClipStamp::Of(text, _settingsKey);
    if (ClipStamp::Read(stampFile) == stamp && std::filesystem::exists(mp3) && std::filesystem::exists(words))
        return false;

    const VoiceLine line{base.filename().string(), text, 0};
    const SpeechClip clip = SpeechClip::FromSpeech(_synthesizer.Synthesize(line.Spoken()), line.Spoken(),
                                                   line.Shown(), _synthesizer.Settings());
    // Checked before anything is written, so a silent result leaves the earlier files in place.
    if (clip.Samples().empty() || clip.Words().empty())
        throw std::runtime_error("the narration of \"" + line.Shown() + "\" came out silent");
    const std::filesystem::path wav = base.string() + ".partial.wav";
    // The name still ends in .mp3 because ffmpeg picks the container from the extension.
    const std::filesystem::path partial = base.string() + ".partial.mp3";
    AtomicFile::Write(
        wav, WavFile::Encode(_normalizer.Normalize(clip.Samples(), clip.SampleRate()), clip.SampleRate()));
    try {
        ToolCommand::Run("ffmpeg",
                         {"-hide_banner", "-loglevel", "error", "-y", "-i", wav.string(), "-codec:a",
                          "libmp3lame", "-b:a", "64k", "-ar", "22050", "-ac", "1", partial.string()});
    } catch (...) {
        // The WAV is removed on failure as well, then the error goes on to the caller.
        std::filesystem::remove(wav);
        throw;
    }
    std::filesystem::remove(wav);
    std::filesystem::rename(partial, mp3);
    AtomicFile::Write(words, clip.WordsJson());
    // The stamp goes last: an interrupted run speaks the page again next time.
    ClipStamp::Write(stampFile, stamp);
    return true;
}

} // namespace Quillane::Tools
