/*
 * Brings the clips of a voice table up to date, redoing only those whose stamp or files do not
 * match. For each line, Run compares a fresh stamp with the stored one; if needed, Generate
 * synthesizes, trims and normalizes the speech and writes the sound and the word times. A line
 * that fails throws and ends the run, but the lines before it have their stamps and are skipped
 * next time.
 */
#include "voicegen/VoiceGenerator.h"

#include "common/AtomicFile.h"
#include "voicegen/ClipStamp.h"
#include "voicegen/SoxCommand.h"
#include "voicegen/SpeechClip.h"
#include "voicegen/WavFile.h"

#include <stdexcept>

namespace Quillane::Tools {

// The settings key is made once, with the engine's and sox's versions, and goes into every stamp
// of this object. The synthesizer is kept by reference and must outlive the generator.
VoiceGenerator::VoiceGenerator(std::filesystem::path contentRoot, std::filesystem::path stampRoot,
                               SpeechSynthesizer& synthesizer)
    : _contentRoot(std::move(contentRoot)), _stampRoot(std::move(stampRoot)), _synthesizer(synthesizer),
      _normalizer(synthesizer.Settings().rmsDb),
      _settingsKey(synthesizer.Settings().Key(synthesizer.EngineVersion(), SoxCommand::Version())) {
}

std::filesystem::path VoiceGenerator::ClipFile(const VoiceLine& line, const char* extension) const {
    return _contentRoot / (line.clipPath + extension);
}

// ClipPruner takes the clip's name back from this path, so the folder layout and the ".stamp"
// ending must stay the same in both.
std::filesystem::path VoiceGenerator::StampFile(const VoiceLine& line) const {
    return _stampRoot / (line.clipPath + ".stamp");
}

// A matching stamp is not enough: if either output file has been deleted, the clip is made again.
bool VoiceGenerator::IsUpToDate(const VoiceLine& line, const std::string& stamp) const {
    return ClipStamp::Read(StampFile(line)) == stamp && std::filesystem::exists(ClipFile(line, ".wav")) &&
           std::filesystem::exists(ClipFile(line, ".words.json"));
}

void VoiceGenerator::Generate(const VoiceLine& line, const std::filesystem::path& table) {
    const SpeechClip clip = SpeechClip::FromSpeech(_synthesizer.Synthesize(line.Spoken()), line.Spoken(),
                                                   line.Shown(), _synthesizer.Settings());
    // Checked before anything is written, so a silent line leaves the clip's earlier files as they
    // were.
    if (clip.Samples().empty())
        throw std::runtime_error(table.string() + ":" + std::to_string(line.lineNumber) + ": clip " +
                                 line.clipPath + " came out silent");
    // The trimming and the word times rest on the samples before normalizing, because the silence
    // threshold applies to the synthesizer's own level.
    AtomicFile::Write(
        ClipFile(line, ".wav"),
        WavFile::Encode(_normalizer.Normalize(clip.Samples(), clip.SampleRate()), clip.SampleRate()));
    AtomicFile::Write(ClipFile(line, ".words.json"), clip.WordsJson());
}

VoiceRunReport VoiceGenerator::Run(const std::filesystem::path& table) {
    VoiceRunReport report;
    for (const VoiceLine& line : VoiceTable::Load(table)) {
        const std::string stamp = ClipStamp::Of(line.text, _settingsKey);
        if (IsUpToDate(line, stamp)) {
            ++report.upToDate;
            continue;
        }
        Generate(line, table);
        // The stamp goes last: an interrupted run regenerates the clip next time.
        ClipStamp::Write(StampFile(line), stamp);
        ++report.generated;
    }
    return report;
}

} // namespace Quillane::Tools
