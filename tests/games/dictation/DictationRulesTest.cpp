/*
 * Checks the rules of the dictation game one by one: what counts as a right try, a tap or a drop,
 * when hints appear, how slots are laid out and what happens to a level that cannot be played. The
 * scene tests start a level, wait for play, act through the player's pointer or directly on a pea,
 * and read the result from the pod, the hint giver and the fake backend's mistakes. The plain
 * tests at the end need no scene and check single calculations.
 */
#include "DictationFixture.h"

#include "app/LoadingScene.h"
#include "games/dictation/PeaLetterFit.h"
#include "games/dictation/PeaRefuseAnim.h"
#include "games/dictation/PeaSpawner.h"
#include "games/dictation/PeaSpawnerConfiguration.h"
#include "games/dictation/PeapodSlot.h"
#include "games/dictation/PeapodView.h"
#include "games/dictation/WordPicture.h"
#include "games/framework/SquashBump.h"
#include "platform/core/LogCapture.h"
#include "platform/render/SpriteRenderer.h"

namespace Quillane {
namespace {

class DictationRulesTest : public DictationFixture {
protected:
    // The play phase with the instruction heard and the word's picture shown.
    bool WaitForPicture() {
        // This waits for the Playing phase itself, whereas the player's WaitForPlay asks only for
        // playPhase and a right pea that can be touched.
        return StepUntil(
            [this] { return Pod() && Pod()->anim->phase() == PeapodTransitionAnim::Phase::Playing; });
    }
};

// Letters and sound must both match, because a decoy can show the same letters as the right pea.
// Returns the first match, or null.
Pea* PeaShowing(const std::vector<Pea*>& peas, const std::string& grapheme, const std::string& sound) {
    for (Pea* pea : peas)
        if (pea->phoneme.grapheme == grapheme && pea->phoneme.sound == sound) return pea;
    return nullptr;
}

TEST_F(DictationRulesTest, TheRightLettersWithAnotherSoundAreRefused) {
    Start(12); // "rose": its s sounds [z]; a decoy s sounds [s]
    ASSERT_TRUE(player->WaitForPlay());
    ASSERT_EQ(Pod()->Word()->completeWord, "rose");
    // Two right taps fill slots 0 and 1, so that the next grapheme is the s in slot 2.
    for (int i = 0; i < 2; ++i) {
        player->Tap(*player->RightPea());
        platform->RunFrames(2);
    }
    ASSERT_EQ(Pod()->GetNextGrapheme(), "s");
    Pea* decoy = PeaShowing(player->Peas(), "s", "WorldWidePhonems/s");
    ASSERT_TRUE(decoy);
    player->Tap(*decoy);
    EXPECT_EQ(Pod()->nextEmptySlotId(), 2);
    ASSERT_EQ(backend->mistakes.size(), 1u);
    // The mistake text is built from the letters alone, so a wrong sound on the right letters
    // reads "s!=s".
    EXPECT_EQ(backend->mistakes[0].error, "s!=s");
    // The step is the index of the word in the level, not the slot: 0 here, although slot 2 was
    // being tried.
    EXPECT_EQ(backend->mistakes[0].step, 0u);
    platform->RunFrames(2);
    EXPECT_TRUE(decoy->refuseAnim->playing()); // tapped at home: its move home ends at once, then it shakes
    player->Tap(*PeaShowing(player->Peas(), "s", "WorldWidePhonems/s_z"));
    EXPECT_EQ(Pod()->nextEmptySlotId(), 3);
}

TEST_F(DictationRulesTest, AShortPressIsATapAndALongerOneDropsThePeaWhereItLies) {
    Start(6);
    ASSERT_TRUE(player->WaitForPlay());
    const float pixelsPerUnit = 80; // 800 pixels for 10 units
    Pea* pea = player->RightPea();
    Vector2 at = player->Screen(pea->transform().position());
    platform->Press(at);
    platform->Step();
    // 0.3 units are 24 pixels. Both presses move by the same distance, so only the time held tells
    // them apart.
    platform->MoveTo({at.x + 0.3f * pixelsPerUnit, at.y});
    // With the step after the press, the pea is held for 9 frames, which is 0.15 s at 60 frames a
    // second.
    platform->RunFrames(8); // 0.15 s
    platform->Release();
    platform->RunFrames(2);
    EXPECT_EQ(Pod()->nextEmptySlotId(), 1) << "a quick small move is a tap";

    pea = player->RightPea();
    const Vector3 home = pea->movement->startPosition;
    at = player->Screen(pea->transform().position());
    platform->Press(at);
    platform->Step();
    platform->MoveTo({at.x + 0.3f * pixelsPerUnit, at.y});
    // 19 frames this time, about 0.32 s, which is too long for a tap.
    platform->RunFrames(18); // 0.3 s
    platform->Release();
    platform->RunFrames(2);
    EXPECT_EQ(Pod()->nextEmptySlotId(), 1) << "held too long: dropped outside the pod, not tried";
    EXPECT_TRUE(backend->mistakes.empty());
    // The pea may still be on its way or already be back; the 20 frames that follow give it time
    // to arrive.
    EXPECT_TRUE(pea->movement->tweening() || Vector3::Distance(pea->transform().position(), home) < 0.01f);
    platform->RunFrames(20);
    EXPECT_LT(Vector3::Distance(pea->transform().position(), home), 0.01f);
}

TEST_F(DictationRulesTest, APeaDroppedExactlyOnThePodsEdgeIsOutside) {
    Start(6);
    ASSERT_TRUE(player->WaitForPlay());
    const Rect first = Pod()->view->startSlot->background->bounds();
    Pea* pea = player->RightPea();
    // The drop is called directly instead of through the pointer, so the position is exactly the
    // edge and not rounded to a pixel. The edge counts as outside: the pea moves home, no slot is
    // filled and no mistake is sent. A drop 0.01 units further in is accepted.
    pea->OnPeaDrop({first.xMin(), first.center().y, 0});
    EXPECT_EQ(Pod()->nextEmptySlotId(), 0);
    EXPECT_TRUE(pea->movement->tweening());
    pea->OnPeaDrop({first.xMin() + 0.01f, first.center().y, 0});
    EXPECT_EQ(Pod()->nextEmptySlotId(), 1);
    EXPECT_TRUE(backend->mistakes.empty());
}

// The first wrong try shows nothing, the second makes the picture bump, and the third hints the
// right pea and sets the error count back to 0. The mistakes sent to the backend are not reset:
// there are still 3 at the end.
TEST_F(DictationRulesTest, ThreeWrongTriesInARowShowTheRightPeaAndARightTryStopsIt) {
    Start(6);
    ASSERT_TRUE(WaitForPicture());
    PeapodHintGiver* hints = player->Hints();
    SquashBump* pictureBump = hints->_wordImageBump.get();
    player->Tap(*player->WrongPea());
    EXPECT_FALSE(pictureBump->looping());
    player->Tap(*player->WrongPea());
    EXPECT_TRUE(pictureBump->looping()) << "from the second wrong try the picture bumps";
    EXPECT_FALSE(hints->currentHintedPea());
    player->Tap(*player->WrongPea());
    Pea* hinted = hints->currentHintedPea();
    ASSERT_TRUE(hinted);
    EXPECT_TRUE(Pod()->IsNextPea(*hinted));
    EXPECT_EQ(hints->errorCount(), 0);
    platform->RunFrames(3);
    EXPECT_TRUE(hinted->bump->bumping());
    player->Tap(*hinted);
    EXPECT_FALSE(hints->currentHintedPea());
    EXPECT_EQ(backend->mistakes.size(), 3u);
}

TEST_F(DictationRulesTest, IdleTimeBumpsThePictureThenShowsTheRightPea) {
    Start(6);
    ASSERT_TRUE(WaitForPicture());
    PeapodHintGiver* hints = player->Hints();
    // 242 frames are just over 4 s at 60 frames a second, enough for the picture but not yet for
    // the pea. The next wait adds 362 frames, just over 6 s.
    platform->RunFrames(60 * 4 + 2);
    EXPECT_TRUE(hints->_wordImageBump->looping());
    EXPECT_FALSE(hints->currentHintedPea());
    platform->RunFrames(60 * 6 + 2);
    ASSERT_TRUE(hints->currentHintedPea());
    EXPECT_TRUE(Pod()->IsNextPea(*hints->currentHintedPea()));
    // A hinted pea keeps the idle clocks stopped.
    platform->RunFrames(60);
    // A whole second without a touch has passed since the hint, and the clock still reads 0.
    EXPECT_FLOAT_EQ(hints->inactiveTime(), 0);
}

TEST_F(DictationRulesTest, SlotsFollowTheWordsLengthAndStayCentred) {
    Start(6);
    ASSERT_TRUE(player->WaitForPlay());
    struct Case {
        std::size_t graphemes, slots, circles;
    };
    // A single grapheme still gets two slots, but only one of them shows its circle. The case with
    // three comes last, because the check after the loop expects its three slots to remain.
    for (const Case& c : std::initializer_list<Case>{{1, 2, 1}, {2, 2, 2}, {6, 6, 6}, {3, 3, 3}}) {
        // Static, so that the address given to the pod stays valid after the loop body ends.
        static HangmanWord word;
        word = {};
        word.completeWord = "mot";
        for (std::size_t i = 0; i < c.graphemes; ++i)
            word.phonemes.push_back({"WorldWidePhonems/a", "a", false});
        word.trickAnswers = {{"WorldWidePhonems/o", "o", false}};
        Pod()->SetWord(0, &word);
        const auto& slots = Pod()->slots();
        ASSERT_EQ(slots.size(), c.slots) << c.graphemes;
        std::size_t circles = 0;
        for (const auto& slot : slots)
            circles += slot->circle->gameObject().activeSelf() ? 1 : 0;
        EXPECT_EQ(circles, c.circles) << c.graphemes;
        for (std::size_t i = 1; i < slots.size(); ++i) {
            const Rect a = slots[i - 1]->background->bounds(), b = slots[i]->background->bounds();
            EXPECT_NEAR(a.xMax(), b.xMin(), 0.02f) << "slots touch";
        }
        // The middle is taken between the outer edges of the first and last slots, so it holds for
        // odd and even counts alike.
        const float middle =
            (slots.front()->background->bounds().xMin() + slots.back()->background->bounds().xMax()) / 2;
        EXPECT_NEAR(middle, Pod()->transform().position().x, 0.02f) << c.graphemes;
        // One pea for each grapheme plus the single decoy: six graphemes give seven peas.
        EXPECT_EQ(player->Peas().size(), c.graphemes + 1);
    }
    Pod()->SetWord(1, nullptr); // logged; the slots stay
    EXPECT_EQ(Pod()->slots().size(), 3u);
}

TEST_F(DictationRulesTest, ALevelThatCannotBePlayedReturnsWhereItWasStartedThroughTheLoadingScreen) {
    // The shipped content with dictation levels of the test's own.
    LinkBuiltContent(ELevelType::Hangman, false);
    // The index lists three levels but only two are written: level 1 has an empty word list, level
    // 2 is JSON cut off in the middle, and level 3 has no file.
    WriteIndex("Hangman", "2", "1, 2, 3");
    WriteLevel(1, R"({"menuName": "vide", "words": []})");
    WriteLevel(2, R"({"words": [ {"completeWord": )");
    // Called after the files are written; it also clears the level cache, so they are read afresh.
    UseContent(root / "content");
    // Empty scenes are enough, as only the name of the active scene is checked.
    for (const char* scene : {"Skate", "LevelMenu"})
        SceneManager::RegisterScene(scene, [](Scene&) {});
    SceneManager::RegisterScene("Loading", &BuildLoadingScene);
    // The order of the cases matters, since each begins in the scene where the one before it
    // ended. The first starts in "Untitled", which is not registered here, and is expected to end
    // in "Skate".
    const struct {
        std::int32_t level;
        const char* fault;
        const char* from;
        const char* back;
    } cases[] = {{1, "it has no words", "Untitled", "Skate"},
                 {2, "its record is missing or unreadable", "LevelMenu", "LevelMenu"},
                 {3, "its record is missing or unreadable", "Skate", "Skate"}};
    for (const auto& c : cases) {
        if (SceneManager::GetActiveScene().name() != c.from) SceneManager::LoadScene(c.from);
        // A new capture for each case, so that a message from an earlier case cannot satisfy this
        // one.
        LogCapture log;
        bool cancelled = false;
        LevelSession::Instance()->End.Subscribe([&](bool ended) { cancelled = ended; });
        Start(c.level);
        platform->RunFrames(10);
        EXPECT_TRUE(log.Contains(std::string("cannot be played: ") + c.fault)) << c.level;
        EXPECT_TRUE(cancelled) << c.level;
        EXPECT_FALSE(LevelSession::Instance()->IsRunning());
        EXPECT_EQ(SceneManager::GetActiveScene().name(), c.back) << "level " << c.level << " from " << c.from;
        EXPECT_TRUE(backend->reports.empty()) << "no time was played";
    }
}

// The width stays at 2.5 up to 4 peas and at 8 from 14 on, and grows by 0.55 per pea between them:
// 9 peas give 2.5 + 5 * 0.55 = 5.25.
TEST(PeaSpreadTest, TheSpreadWidensWithTheNumberOfPeas) {
    const PeaSpawnerConfiguration configuration;
    for (auto [count, width] : std::initializer_list<std::pair<std::size_t, float>>{
             {2, 2.5f}, {4, 2.5f}, {9, 5.25f}, {14, 8.0f}, {20, 8.0f}})
        EXPECT_FLOAT_EQ(configuration.SpreadWidth(count), width) << count;
}

// Characters are counted, not bytes: "é" takes two bytes in UTF-8 but gets the size of "a", and
// "œu" gets the size of "on".
TEST(PeaLetterFitTest, LongerGraphemesGetSmallerLetters) {
    const PeaLetterFit fit;
    for (auto [text, size] : std::initializer_list<std::pair<const char*, float>>{
             {"a", 0.9f}, {"é", 0.9f}, {"on", 0.65f}, {"eau", 0.5f}, {"œu", 0.65f}, {"ouil", 0.3f}})
        EXPECT_NEAR(fit.SizeFor(PeaLetterFit::CharacterCount(text)), size, 1e-6f) << text;
}

TEST(WordPictureTest, NonAsciiTextIsAnEmoji) {
    EXPECT_TRUE(WordPicture::IsEmoji("🦊"));
    EXPECT_FALSE(WordPicture::IsEmoji("WorldWideImages/default"));
    EXPECT_FALSE(WordPicture::IsEmoji(""));
}

} // namespace
} // namespace Quillane
