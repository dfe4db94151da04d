#include "voicegen/VoiceSettings.h"

namespace Quillane::Tools {

std::string VoiceSettings::Key(const std::string& engineVersion) const {
    // Bump the format number when the clip or word-timing output changes shape.
    return "format 1; espeak-ng " + engineVersion + "; voice " + voice + "; rate " +
           std::to_string(wordsPerMinute) + "; pitch " + std::to_string(pitch) + "; lead " +
           std::to_string(leadMs) + "; tail " + std::to_string(tailMs);
}

} // namespace Quillane::Tools
