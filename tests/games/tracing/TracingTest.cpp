// Letter tracing on the headless platform, traced with the scripted pointer: strokes followed in order,
// the end tolerance, no skipping ahead, released fingers reported as mistakes, marked strokes waiting
// for a lift, the inks, starting over, the end of the level, screenshots.

#include "../ActivityFixture.h"
#include "TracingPlayer.h"

#include "games/tracing/WritingLettersCharacterData.h"
#include "games/tracing/WritingLettersCursor.h"
#include "games/tracing/WritingLettersManager.h"
#include "games/tracing/WritingLettersScene.h"
#include "games/tracing/WritingLettersTools.h"
#include "games/tracing/WritingLettersToolsColorButton.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ScreenPicture.h"
#include "platform/render/SpriteRenderer.h"

namespace Quillane {
namespace {

// Two straight strokes of 400 units, the second marked or not.
std::string TwoBars(bool secondNeedsRelease) {
    auto bar = [](int y, bool release) {
        return std::string(R"({"InputNeedsRelease": )") + (release ? "true" : "false") +
               R"(, "Segments": [{"P0": {"x": 0, "y": )" + std::to_string(y) +
               R"(}, "P1": {"x": 133, "y": )" + std::to_string(y) + R"(}, "P2": {"x": 266, "y": )" +
               std::to_string(y) + R"(}}, {"P0": {"x": 400, "y": )" + std::to_string(y) + "}}]}";
    };
    return R"({"DisplayName": "bars", "Paths": [)" + bar(0, false) + ", " + bar(-200, secondNeedsRelease) +
           "]}";
}

class TracingTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        WritingLettersCharacterData::ForgetShared();
        SetUpActivity(ELevelType::WritingLetters, &BuildWritingLettersScene);
        player = std::make_unique<TracingPlayer>(*platform);
    }
    void TearDown() override {
        player.reset();
        ScreenPicture::Forget();
        WritingLettersCharacterData::ForgetShared();
        ActivityFixture::TearDown();
    }
    static WritingLettersCharacter& Character() { return TracingPlayer::Character(); }
    void SlideOntoSecondBar(bool marked);
    bool Ended() {
        return player->StepUntil([&] { return backend->reports.size() == 1; }, 2);
    }
    std::unique_ptr<TracingPlayer> player;
};

TEST_F(TracingTest, ALetterTracedAlongItsStrokesWithOneLiftEndsTheLevelOnceWithItsPicture) {
    Start(1); // a
    const float length = TracingPlayer::Line(0).path().length();
    player->Follow(0, 0, 0.37f * length);
    player->Lift();
    ASSERT_EQ(backend->mistakes.size(), 1u);
    EXPECT_EQ(backend->mistakes[0].step, 1037u);
    EXPECT_EQ(backend->mistakes[0].error, "input_released");
    EXPECT_NEAR(Character().currentLineProgress(), 0.37f * length, 1) << "the traced part stays";

    player->Follow(0, 0.37f * length, length); // resumes where it stopped
    EXPECT_TRUE(Character().endCalled());
    // The finger goes on over the letter: the ending runs once.
    player->Follow(0, 0, length, false);
    player->Lift();
    ASSERT_TRUE(Ended());
    EXPECT_FALSE(backend->reports[0].cancelled);
    EXPECT_EQ(backend->mistakes.size(), 1u) << "a lift after the last stroke is no mistake";
    EXPECT_EQ(ScreenPicture::Picture().width(), 1280);
    player->StepUntil([] { return false; }, 1);
    EXPECT_EQ(backend->reports.size(), 1u);
}

TEST_F(TracingTest, TheEndToleranceSkippingAheadAndGoingBack) {
    WriteLevel(1, TwoBars(false));
    Start(1);
    player->Follow(0, 0, 120);
    const float reached = Character().currentLineProgress();
    EXPECT_NEAR(reached, 120, 3);
    // Far ahead along the stroke: not looked for beyond about 100 past the traced part.
    platform->MoveTo(TracingPlayer::At(0, 330));
    platform->Step();
    EXPECT_LE(Character().currentLineProgress(), reached + 100 + 3);
    EXPECT_GE(Character().currentLineProgress(), reached) << "never backwards";
    const float ahead = Character().currentLineProgress();
    platform->MoveTo(TracingPlayer::At(0, 20));
    platform->Step();
    EXPECT_EQ(Character().currentLineProgress(), ahead) << "going back is ignored";
    // Within 50 of the end the stroke is complete at once.
    player->Follow(0, ahead, 351, false);
    EXPECT_EQ(Character().currentLineId(), 1);
    EXPECT_EQ(TracingPlayer::Line(0).fillAmount(), 1);
}

// The second of two bars slid onto without lifting: a marked one waits for the lift.
void TracingTest::SlideOntoSecondBar(bool marked) {
    WriteLevel(1, TwoBars(marked));
    Start(1);
    player->Follow(0, 0, 400);
    ASSERT_EQ(Character().currentLineId(), 1);
    EXPECT_EQ(Character().inputNeedsRelease(), marked);
    player->Follow(1, 0, 200, false);
    if (marked) {
        EXPECT_EQ(Character().currentLineProgress(), 0);
        player->Lift();
        EXPECT_TRUE(backend->mistakes.empty()) << "nothing traced on it yet";
        player->Follow(1, 0, 200);
    }
    EXPECT_NEAR(Character().currentLineProgress(), 200, 3);
    player->Lift();
    ASSERT_EQ(backend->mistakes.size(), 1u);
    EXPECT_EQ(backend->mistakes[0].step, 2050u);
}

TEST_F(TracingTest, AMarkedStrokeWaitsForTheFingerToLift) {
    SlideOntoSecondBar(true);
}

TEST_F(TracingTest, AnUnmarkedStrokeFollowsTheSameTouch) {
    SlideOntoSecondBar(false);
}

TEST_F(TracingTest, LiftsThatAreNoMistake) {
    WriteLevel(1, TwoBars(false));
    Start(1);
    // Nothing traced yet.
    platform->Press(TracingPlayer::At(0, 0));
    platform->Step();
    player->Lift();
    // Strayed far from the stroke in the frame before the lift.
    player->Follow(0, 0, 100);
    platform->MoveTo(TracingPlayer::At(0, 100, 400));
    platform->Step();
    player->Lift();
    // Far from the stroke throughout.
    platform->Press(TracingPlayer::At(0, 0, 500));
    platform->Step();
    player->Lift();
    EXPECT_TRUE(backend->mistakes.empty());
    EXPECT_NEAR(Character().currentLineProgress(), 100, 3);
}

TEST_F(TracingTest, InksStartingOverAndNoTracingWhileTheToolsAreOpen) {
    Start(8); // o, closed
    auto& manager = *GameObject::Find("WritingLettersManager")->GetComponent<WritingLettersManager>();
    manager.OpenTools();
    platform->Step();
    player->Follow(0, 0, 100);
    player->Lift();
    EXPECT_EQ(Character().currentLineProgress(), 0) << "the panel is open";
    auto& tools = *manager._tools;
    ASSERT_GE(tools._colors.size(), 2u);
    EXPECT_TRUE(tools._colors[0]->m_selected->gameObject().activeSelf());
    player->TapWorld(tools._colors[1]->transform().position());
    const Color red = tools._colors[1]->_data.backgroundColor;
    EXPECT_EQ(Character()._data->_filledColor, red);
    EXPECT_FALSE(tools._colors[0]->m_selected->gameObject().activeSelf());
    EXPECT_TRUE(tools._colors[1]->m_selected->gameObject().activeSelf());
    EXPECT_EQ(TracingPlayer::Line(0)._line->ColorAt(0), red);
    manager.ToggleTools();
    EXPECT_FALSE(manager.toolsOpen());

    player->Follow(0, 0, 150);
    player->Lift();
    EXPECT_GT(Character().currentLineProgress(), 140);
    Character().Clear();
    EXPECT_EQ(Character().currentLineProgress(), 0);
    EXPECT_EQ(TracingPlayer::Line(0).fillAmount(), 0);
}

TEST_F(TracingTest, HalfTracedLetterScreenshot) {
    Start(1);
    const float length = TracingPlayer::Line(0).path().length();
    player->Follow(0, 0, 0.5f * length);
    Shoot("tracing_half_a");
    player->Lift();
}

} // namespace
} // namespace Quillane
