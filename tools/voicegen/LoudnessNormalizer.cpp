#include "voicegen/LoudnessNormalizer.h"

#include "common/AtomicFile.h"
#include "voicegen/SoxCommand.h"
#include "voicegen/WavFile.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <unistd.h>

namespace Quillane::Tools {

LoudnessNormalizer::LoudnessNormalizer(double targetRmsDb) : _targetRmsDb(targetRmsDb) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillane-voicegen-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder for sox");
    _folder = pattern;
}

LoudnessNormalizer::~LoudnessNormalizer() {
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

double LoudnessNormalizer::RmsDb(const std::filesystem::path& wav) {
    const std::string report = SoxCommand::Run({wav.string(), "-n", "stats"});
    const auto line = report.find("RMS lev dB");
    if (line == std::string::npos)
        throw std::runtime_error("sox stats of " + wav.string() + " has no RMS level");
    auto at = report.find_first_not_of(' ', line + std::string_view("RMS lev dB").size());
    const std::string_view value(report.data() + at, report.find('\n', at) - at);
    if (value.starts_with("-inf")) return -std::numeric_limits<double>::infinity();
    double db = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), db);
    if (error != std::errc())
        throw std::runtime_error("sox stats gave an RMS level of \"" + std::string(value) + "\"");
    return db;
}

std::vector<std::int16_t> LoudnessNormalizer::Normalize(const std::vector<std::int16_t>& samples,
                                                        int sampleRate) const {
    const std::filesystem::path raw = _folder / "clip.wav", passes[] = {_folder / "a.wav", _folder / "b.wav"};
    AtomicFile::Write(raw, WavFile::Encode(samples, sampleRate));
    // -D: no dither (it would add noise to the silences); -R: the same output at every run.
    // The high-pass takes away the offset some synthesized sounds carry: it would count as loudness
    // without being heard. Short fades at both ends: a clip that starts or stops mid-sound clicks.
    std::filesystem::path current = passes[0];
    SoxCommand::Run(
        {"-D", "-R", raw.string(), current.string(), "highpass", "40", "fade", "h", "0.005", "-0", "0.02"});
    // The limiter softens the loudest peaks, which lowers the level a little: a second pass, rarely a
    // third, lands within a tenth of a decibel.
    for (int pass = 0; pass < 4; ++pass) {
        const double level = RmsDb(current);
        if (!std::isfinite(level)) return samples;
        if (std::abs(_targetRmsDb - level) < 0.1) break;
        char gain[32];
        std::snprintf(gain, sizeof gain, "%.2f", _targetRmsDb - level);
        const std::filesystem::path& next = passes[1 - pass % 2];
        SoxCommand::Run({"-D", "-R", current.string(), next.string(), "gain", "-l", gain});
        current = next;
    }
    const auto wav = WavFile::Decode(AtomicFile::Read(current));
    if (!wav || wav->channels != 1 || wav->sampleRate != sampleRate)
        throw std::runtime_error("sox gave back a clip of another format");
    return wav->samples;
}

} // namespace Quillane::Tools
