#pragma once

#include "domain/LevelType.h"

#include <cstdint>

namespace Quillane::Server {

// The score of one finished level, in 0..1, from the mistakes the child made and the time it took.
//
// Timed activities (letters, decoding, dictation, memory, tracing):
//   accuracy = 1 / (1 + MISTAKE_WEIGHT * mistakes)   each mistake costs less than the one before, never 0
//   pace     = 1 while seconds <= expected, then SLOW_FLOOR + (1 - SLOW_FLOOR) * expected / seconds
//   score    = accuracy * pace
// so a child who answers right but slowly still scores well, and a fast child with many mistakes does not.
// The score never rises with more mistakes or more time.
// Reading alone: seconds is the length of the child's recordings; reading for the expected time or more
// scores 1, reading nothing scores READ_ALONE_FLOOR (the child took part).
// Paint and stories read aloud have nothing to get wrong: finishing them scores 1.
class LevelScore {
public:
    static constexpr float MISTAKE_WEIGHT = 0.25f;
    static constexpr float SLOW_FLOOR = 0.6f;
    static constexpr float READ_ALONE_FLOOR = 0.2f;
    static constexpr int32_t READ_ALONE_EXPECTED_SECONDS = 30;

    // Time a child of the target age needs for a level of the type, at an easy pace.
    static int32_t ExpectedSeconds(ELevelType type);

    static float Compute(ELevelType type, int32_t mistakes, int32_t seconds);
};

} // namespace Quillane::Server
