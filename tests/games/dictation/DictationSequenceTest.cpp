/*
 * Steps a two-word dictation level frame by frame and checks the order and timing of what follows
 * the pod's opening and each finished word. The fixture builds a content tree of its own; the
 * tests then start level 1, wait until the child may play, and tap right peas until the word is
 * full. From there the animation phases, the progress gauge, the avatar's state and the backend's
 * report are read between steps. The last test drives a single pea movement without any level.
 */
#include "DictationFixture.h"

#include "avatar/PlayerAvatar.h"
#include "games/dictation/PeapodView.h"
#include "games/dictation/WordPicture.h"
#include "platform/anim/Animator.h"

namespace Quillane {
namespace {

// A level of two words without voices or pictures, in a content tree of the test's own that has the
// shipped avatar.
class DictationSequenceTest : public DictationFixture {
protected:
    // The base SetUp runs first because the tree is built under root. The index and the level file
    // are written after the folder copies. In "lit" the final t is marked silent and has no sound,
    // so the second word also covers a grapheme without audio.
    void SetUp() override {
        DictationFixture::SetUp();
        UseContent(root / "content");
        for (const char* folder :
             {"GameData/Animations/Avatar", "GameData/Avatars", "GameData/Skins", "Avatars", "Skins"}) {
            std::filesystem::create_directories(root / "content" / folder);
            std::filesystem::copy(std::filesystem::path(QUILLANE_TEST_CONTENT_DIR) / folder,
                                  root / "content" / folder, std::filesystem::copy_options::recursive);
        }
        WriteIndex("Hangman", "2", "1");
        Write("GameData/Hangman/Han_0001.json", R"({"menuName": "essai", "words": [
            {"completeWord": "ami", "phonemes": [{"grapheme": "a", "sound": "WorldWidePhonems/a"},
                {"grapheme": "m", "sound": "WorldWidePhonems/m"}, {"grapheme": "i", "sound": "WorldWidePhonems/i"}],
             "trickAnswers": [{"grapheme": "o", "sound": "WorldWidePhonems/o"}]},
            {"completeWord": "lit", "phonemes": [{"grapheme": "l", "sound": "WorldWidePhonems/l"},
                {"grapheme": "i", "sound": "WorldWidePhonems/i"}, {"grapheme": "t", "silent": true}],
             "trickAnswers": [{"grapheme": "r", "sound": "WorldWidePhonems/r"}]}]})");
    }
    // Taps whatever pea RightPea returns until it returns null, which ends the loop. The step
    // between taps lets the game handle one pea before the next is looked up. The tests call it
    // after WaitForPlay has succeeded.
    void FillWord() {
        while (Pea* right = player->RightPea()) {
            player->Tap(*right);
            platform->Step();
        }
    }
};

TEST_F(DictationSequenceTest, WithoutAnInstructionThePictureComesAsThePodOpens) {
    Start(1);
    // Pod() is tested first because the predicate also runs on frames where it may still be null.
    ASSERT_TRUE(StepUntil([this] { return Pod() && Pod()->playPhase(); }));
    EXPECT_EQ(Pod()->anim->phase(), PeapodTransitionAnim::Phase::Playing);
    EXPECT_TRUE(Pod()->wordImage->gameObject().activeSelf());
    EXPECT_EQ(Pod()->wordImage->shown(), "WorldWideImages/default"); // a word without picture
}

TEST_F(DictationSequenceTest, AWordWithoutItsSoundWaitsOneSecondBeforeTheCheer) {
    Start(1);
    ASSERT_TRUE(player->WaitForPlay());
    FillWord();
    PeapodEndWordDisplay* display = Pod()->anim->endWordDisplay.get();
    const Animator& fenouil = *PlayerAvatar::Current()->animator;
    // Either cheer state counts, so the measured delay does not depend on which of the two the
    // avatar enters.
    const auto cheering = [&] {
        return fenouil.IsInState(AvatarAnimHandler::Cheer) || fenouil.IsInState(AvatarAnimHandler::Cheer2);
    };
    int frames = 0;
    while (!display->gameObject().activeSelf() && frames++ < 600)
        platform->Step();
    // The count restarts once the written word is displayed, so it measures that gap alone: 1.25 s
    // is 75 frames at 60 a second, and the tolerance accepts about 73 to 77.
    frames = 0;
    while (!cheering() && frames < 600) {
        platform->Step();
        ++frames;
    }
    // 0.25 s after the written word, then 1 s in place of the word's sound.
    EXPECT_NEAR(frames / 60.0, PeapodTransitionAnim::_delay3 + PeapodTransitionAnim::_delay4, 2.0 / 60);
}

TEST_F(DictationSequenceTest, ThePodReopensAtTheNextWordsLengthAndTheLevelCloses) {
    Start(1);
    ASSERT_TRUE(player->WaitForPlay());
    FillWord();
    ASSERT_TRUE(
        StepUntil([this] { return Pod()->anim->phase() == PeapodTransitionAnim::Phase::Reopening; }, 20));
    EXPECT_EQ(Pod()->Word()->completeWord, "lit");
    // One word of two is done, and 1/2 is exact in a float, hence the exact comparison.
    EXPECT_EQ(HangmanLevelManager::Singleton()->_progressDisplay->FillValue(), 0.5f);
    for (Pea* pea : player->Peas())
        EXPECT_EQ(pea->transform().localScale(), Vector3::zero) << "peas wait to pop out";
    ASSERT_TRUE(player->WaitForPlay());
    // The halves sit at the row's ends.
    const Rect first = Pod()->view->startSlot->background->bounds();
    const Rect last = Pod()->view->endSlot->background->bounds();
    EXPECT_LT(Pod()->anim->_start.closedLeft->bounds().center().x, first.xMin());
    EXPECT_GT(Pod()->anim->_end.closedRight->bounds().center().x, last.xMax());
    FillWord();
    ASSERT_TRUE(StepUntil([] { return HangmanLevelManager::Singleton()->ended(); }, 20));
    EXPECT_EQ(Pod()->anim->phase(), PeapodTransitionAnim::Phase::Done);
    // The gauge fills up during the level's closing: full when the level ends.
    const QuestProgressJaugeView& gauge = *HangmanLevelManager::Singleton()->_progressDisplay;
    // FillValue is the target and shownFill the eased value on screen, which approaches the target
    // gradually; hence the looser bound on the second.
    EXPECT_EQ(gauge.FillValue(), 1.0f);
    EXPECT_GT(gauge.shownFill(), 0.99f);
    ASSERT_EQ(backend->reports.size(), 1u);
    EXPECT_FALSE(backend->reports[0].cancelled);
}

TEST_F(DictationSequenceTest, APeaGlidesAtItsSpeedWhateverTheDistance) {
    GameObject& object = GameObject::Create("Moving");
    PeaMovement& move = object.AddComponent<PeaMovement>();
    move.interactable = false;
    int finished = 0;
    move.MoveToPosition({3, 0, 0}, [&] { ++finished; });
    // After five frames the pea has covered 2.5 of its 3 units, so the callback must not have run
    // yet.
    platform->RunFrames(5);
    EXPECT_EQ(finished, 0);
    platform->RunFrames(1); // 6 frames of 1/60 s: 3 units at 30 units a second
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(object.transform().position(), Vector3(3, 0, 0));
    move.MoveToPosition({3, 0, 0}, [&] { ++finished; });
    platform->Step();
    EXPECT_EQ(finished, 2) << "already there: the move ends at once";
    move.MoveToPosition({0, 0, 0}, [&] { ++finished; });
    move.StopTween();
    // An unstopped move of 3 units would end in six frames, so ten are enough to expose a late
    // callback.
    platform->RunFrames(10);
    EXPECT_EQ(finished, 2) << "a stopped move runs nothing";
}

} // namespace
} // namespace Quillane
