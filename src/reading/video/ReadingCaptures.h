#pragma once

#include <cstdint>
#include <vector>

namespace Quillane {

// What reading alone captured while each take played back: per sentence, the output buffers
// (interleaved floats at the mixer's format) and each buffer's capture time in nanoseconds from the
// start of that sentence's playback.
using PcmSamplesBySentence = std::vector<std::vector<std::vector<float>>>;
using TimestampsBySentence = std::vector<std::vector<std::int64_t>>;

} // namespace Quillane
