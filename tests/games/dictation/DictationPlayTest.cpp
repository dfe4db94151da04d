/*
 * Plays one whole level through DictationPlayer, then compares the mistakes it made on purpose
 * with what the fake backend received, and checks the single report that closes the session.
 */
#include "DictationFixture.h"

namespace Quillane {
namespace {

using DictationPlayTest = DictationFixture;

TEST_F(DictationPlayTest, AWholeLevelIsPlayedByTapsAndDragsWithOneWrongPeaPerWord) {
    Start(6);
    const std::vector<std::string> errors = player->PlayLevel();
    const std::size_t words = HangmanLevelManager::Singleton()->currentLevel()->words.size();
    ASSERT_EQ(errors.size(), words);
    platform->Step();

    ASSERT_EQ(backend->mistakes.size(), words);
    std::int32_t lastTime = 0;
    for (std::size_t w = 0; w < words; ++w) {
        EXPECT_EQ(backend->mistakes[w].session, 77u);
        EXPECT_EQ(backend->mistakes[w].step, w); // the third word's step is 2
        EXPECT_EQ(backend->mistakes[w].error, errors[w]);
        // Times may be equal but must not go back, and the report's duration must reach the last
        // one.
        EXPECT_GE(backend->mistakes[w].time, lastTime);
        lastTime = backend->mistakes[w].time;
    }
    ASSERT_EQ(backend->reports.size(), 1u);
    const LevelSessionReport& report = backend->reports[0];
    EXPECT_EQ(report.sessionId, 77u);
    EXPECT_FALSE(report.cancelled);
    EXPECT_TRUE(report.allowRewards);
    EXPECT_GE(report.duration, lastTime);
    EXPECT_EQ(report.durationScore, report.duration);
    EXPECT_FALSE(LevelSession::Instance()->IsRunning());
    // The test answers the report by hand; by then the level's end must have been signalled
    // exactly once.
    backend->pendingUpdate(ILevelSessionBackend::Rewards{});
    EXPECT_EQ(levelEnds->ends(), 1);
}

} // namespace
} // namespace Quillane
