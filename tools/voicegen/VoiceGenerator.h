#pragma once

#include "voicegen/LoudnessNormalizer.h"
#include "voicegen/SpeechSynthesizer.h"
#include "voicegen/VoiceTable.h"

#include <filesystem>
#include <vector>

namespace Quillane::Tools {

struct VoiceRunReport {
    int generated = 0;
    int upToDate = 0;
};

// Turns voice tables into clips: <content root>/<clip>.wav and <clip>.words.json, with a stamp per clip
// under the stamp root. Every clip is brought to the settings' loudness. A clip whose stamp matches and
// whose files exist is left alone.
class VoiceGenerator {
public:
    VoiceGenerator(std::filesystem::path contentRoot, std::filesystem::path stampRoot,
                   SpeechSynthesizer& synthesizer);

    // Throws std::runtime_error naming the table and line of a fault.
    VoiceRunReport Run(const std::filesystem::path& table);

private:
    bool IsUpToDate(const VoiceLine& line, const std::string& stamp) const;
    void Generate(const VoiceLine& line, const std::filesystem::path& table);
    std::filesystem::path ClipFile(const VoiceLine& line, const char* extension) const;
    std::filesystem::path StampFile(const VoiceLine& line) const;

    std::filesystem::path _contentRoot;
    std::filesystem::path _stampRoot;
    SpeechSynthesizer& _synthesizer;
    LoudnessNormalizer _normalizer;
    std::string _settingsKey;
};

} // namespace Quillane::Tools
