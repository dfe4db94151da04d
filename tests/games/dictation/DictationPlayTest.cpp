#include "DictationFixture.h"

#include "games/dictation/PeapodEndWordDisplay.h"
#include "games/dictation/PeapodSlot.h"
#include "games/framework/QuestProgressJaugeView.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace Quillane {
namespace {

using DictationPlayTest = DictationFixture;

TEST_F(DictationPlayTest, AWholeLevelIsPlayedByTapsAndDragsWithOneWrongPeaPerWord) {
    Start(6);
    HangmanLevelManager* manager = HangmanLevelManager::Singleton();
    ASSERT_TRUE(manager && manager->currentLevel());
    const auto level = manager->currentLevel();
    const std::size_t words = level->words.size();
    ASSERT_GE(words, 4u);
    std::vector<std::string> expectedErrors;
    int drags = 0;
    for (std::size_t w = 0; w < words; ++w) {
        const HangmanWord& word = level->words[w];
        ASSERT_TRUE(WaitForPlay()) << "word " << w;
        EXPECT_EQ(Pod()->Word()->completeWord, word.completeWord);
        EXPECT_FLOAT_EQ(manager->_progressDisplay->FillValue(), static_cast<float>(w) / static_cast<float>(words));

        Pea* wrong = WrongPea();
        ASSERT_TRUE(wrong) << word.completeWord;
        const Vector3 home = wrong->movement->startPosition;
        expectedErrors.push_back(wrong->phoneme.grapheme + "!=" + Pod()->GetNextGrapheme());
        Tap(*wrong);
        EXPECT_EQ(Pod()->nextEmptySlotId(), 0);
        platform->RunFrames(80); // home again, after its shake
        EXPECT_LT(Vector3::Distance(wrong->transform().position(), home), 0.01f);

        for (std::size_t slot = 0; slot < word.phonemes.size(); ++slot) {
            Pea* right = RightPea();
            ASSERT_TRUE(right) << word.completeWord << " slot " << slot;
            if (slot % 2 == 1) {
                DragToPod(*right);
                ++drags;
            } else {
                Tap(*right);
            }
            platform->RunFrames(2);
            ASSERT_EQ(Pod()->nextEmptySlotId(), static_cast<int>(slot + 1)) << word.completeWord;
        }
        EXPECT_FALSE(Pod()->playPhase());
        // Silent letters grey only once the word is written.
        PeapodEndWordDisplay* display = Anim()->endWordDisplay.get();
        ASSERT_TRUE(StepUntil([&] { return display->gameObject().activeSelf(); }, 10));
        EXPECT_EQ(display->textMesh->text(), word.completeWord);
        for (std::size_t slot = 0; slot < word.phonemes.size(); ++slot) {
            Pea* placed = Pod()->slots()[slot]->pea.get();
            ASSERT_TRUE(placed);
            EXPECT_EQ(placed->background->color() == placed->backgroundGrey, word.phonemes[slot].silent)
                << word.completeWord << " " << slot;
        }
    }
    EXPECT_GT(drags, 0);
    ASSERT_TRUE(StepUntil([&] { return manager->ended(); }, 30));
    platform->Step();

    ASSERT_EQ(backend->mistakes.size(), words);
    std::int32_t lastTime = 0;
    for (std::size_t w = 0; w < words; ++w) {
        EXPECT_EQ(backend->mistakes[w].session, 77u);
        EXPECT_EQ(backend->mistakes[w].step, w);
        EXPECT_EQ(backend->mistakes[w].error, expectedErrors[w]);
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
    backend->pendingUpdate(ILevelSessionBackend::Rewards{});
    EXPECT_EQ(hubReturns, 1);
}

} // namespace
} // namespace Quillane
