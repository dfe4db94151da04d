/*
 * Scores one finished level from its type, mistakes and seconds. Compute answers first for the
 * activities scored without counting mistakes, then multiplies an accuracy factor by a pace factor
 * that takes its reference time from ExpectedSeconds. Nothing is stored between calls.
 */
#include "domain/LevelScore.h"

#include <algorithm>

namespace Quillane::Server {

int32_t LevelScore::ExpectedSeconds(ELevelType type) {
    switch (type) {
    case ELevelType::AlphabeticPrinciple:
        return 90;
    case ELevelType::Decodage:
        return 120;
    case ELevelType::Hangman:
        return 180;
    case ELevelType::Memory:
        return 120;
    case ELevelType::WritingLetters:
        return 150;
    case ELevelType::ReadAlone:
        return READ_ALONE_EXPECTED_SECONDS;
    default:
        return 0;
    }
}

float LevelScore::Compute(ELevelType type, int32_t mistakes, int32_t seconds) {
    mistakes = std::max(mistakes, 0);
    seconds = std::max(seconds, 0);
    if (type == ELevelType::Paint || type == ELevelType::ReadAloud || !IsLevelType(ToInt(type))) return 1.0f;
    if (type == ELevelType::ReadAlone) {
        float read = std::min(1.0f, static_cast<float>(seconds) / READ_ALONE_EXPECTED_SECONDS);
        return READ_ALONE_FLOOR + (1.0f - READ_ALONE_FLOOR) * read;
    }
    float accuracy = 1.0f / (1.0f + MISTAKE_WEIGHT * static_cast<float>(mistakes));
    int32_t expected = ExpectedSeconds(type);
    // The first branch also takes zero seconds, which keeps the division from meeting a zero
    // divisor. Example: Memory with 2 mistakes in 240 seconds has accuracy 1 / 1.5 = 0.667 and
    // pace 0.6 + 0.4 * 120 / 240 = 0.8, so 0.533.
    float pace = seconds <= expected ? 1.0f
                                     : SLOW_FLOOR + (1.0f - SLOW_FLOOR) * static_cast<float>(expected) /
                                                        static_cast<float>(seconds);
    return std::clamp(accuracy * pace, 0.0f, 1.0f);
}

} // namespace Quillane::Server
