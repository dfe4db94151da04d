/*
 * Checks the score computed from a level's type, mistakes and seconds, first by its general shape
 * over a wide grid and then at exact points. For the timed types more mistakes or more time may
 * never raise the score, whereas for ReadAlone a longer time raises it.
 */
#include "domain/LevelScore.h"

#include <gtest/gtest.h>

using namespace Quillane::Server;

namespace {

constexpr ELevelType TIMED[] = {ELevelType::AlphabeticPrinciple, ELevelType::Decodage, ELevelType::Hangman,
                                ELevelType::Memory, ELevelType::WritingLetters};

TEST(LevelScore, StaysWithinZeroAndOneAndNeverRisesWithMistakesOrTime) {
    for (ELevelType type : TIMED) {
        for (int32_t mistakes = 0; mistakes <= 40; mistakes += 1) {
            // Above any valid score, so the first comparison passes; it restarts for each mistake
            // count because only times are compared here.
            float previousTime = 2.0f;
            for (int32_t seconds = 0; seconds <= 7200; seconds += 15) {
                float score = LevelScore::Compute(type, mistakes, seconds);
                ASSERT_GE(score, 0.0f);
                ASSERT_LE(score, 1.0f);
                ASSERT_LE(score, previousTime) << "slower scored higher at " << seconds << " s";
                // Compares with one mistake fewer at the same time; with no mistakes the score is
                // compared with itself.
                ASSERT_LE(score, LevelScore::Compute(type, mistakes - 1 < 0 ? 0 : mistakes - 1, seconds));
                previousTime = score;
            }
        }
    }
}

TEST(LevelScore, KnownPoints) {
    struct Case {
        ELevelType type;
        int32_t mistakes;
        int32_t seconds;
        float score;
    } cases[] = {
        {ELevelType::Decodage, 0, 60, 1.0f},  // right and in time
        {ELevelType::Decodage, 4, 60, 0.5f},  // four mistakes halve the score
        {ELevelType::Decodage, 0, 240, 0.8f}, // twice the expected time: 0.6 + 0.4 / 2
        {ELevelType::Hangman, -3, -10, 1.0f}, // nonsense counts read as zero
        {ELevelType::Paint, 10, 9000, 1.0f},  // nothing to get wrong
        {ELevelType::ReadAloud, 0, 0, 1.0f},
        {ELevelType::ReadAlone, 0, 0, 0.2f}, // took part without reading aloud
        {ELevelType::ReadAlone, 0, 15, 0.6f},
        {ELevelType::ReadAlone, 0, 300, 1.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(LevelScore::Compute(c.type, c.mistakes, c.seconds), c.score, 1e-5)
            << ToInt(c.type) << " " << c.mistakes << " " << c.seconds;
}

TEST(LevelScore, ManyMistakesNeverReachZero) {
    // Stricter than the range check above, which accepts zero: even a million mistakes must leave
    // something.
    EXPECT_GT(LevelScore::Compute(ELevelType::Memory, 1000000, 1000000), 0.0f);
}

} // namespace
