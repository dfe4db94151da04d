#include "voicegen/VoiceSettings.h"

namespace Quillane::Tools {

std::string VoiceSettings::Key(const std::string& engineVersion, const std::string& soxVersion) const {
    // Bump the format number when the clip or word-timing output changes shape.
    return "format 2; espeak-ng " + engineVersion + "; voice " + voice + "; rate " +
           std::to_string(wordsPerMinute) + "; pitch " + std::to_string(pitch) + "; lead " +
           std::to_string(leadMs) + "; tail " + std::to_string(tailMs) + "; rms " + std::to_string(rmsDb) +
           " dB; " + soxVersion;
}

} // namespace Quillane::Tools
