// The avatar's animation queue on the shipped animator: states one after the other, nothing queued
// while it floats, interruptions, boredom in "Idle", voice lines after their delay, cheers only from
// "Idle", the win and lose animations with the activity's voices.

#include "AvatarFixture.h"

#include "platform/audio/AudioSource.h"

#include <vector>

namespace Quillane {
namespace {

// 2205 zero samples at 22050 Hz make 0.1 s of silence. The tests look at which clip is set, not at
// what is heard.
std::shared_ptr<const AudioClip> Clip(const std::string& name) {
    return std::make_shared<AudioClip>(name, std::vector<float>(2205, 0.0f), 1, 22050);
}

class AvatarAnimHandlerTest : public AvatarFixture {
protected:
    void SetUp() override {
        AvatarFixture::SetUp();
        Open();
        // A newly opened avatar may still be floating, and states asked for then are dropped, so
        // the tests begin from a settled Idle.
        Settle();
    }
    // Gives null both without a source and without a clip. The pointer is not owning, so compare
    // it at once and do not store it.
    const AudioClip* Said() {
        AudioSource* source = anim().audioSource.get();
        return source ? source->clip().get() : nullptr;
    }
};

TEST_F(AvatarAnimHandlerTest, QueuedStatesPlayOneAfterTheOtherThenIdle) {
    anim().PlayAnimation(AvatarAnimHandler::Hello);
    anim().PlayAnimation(AvatarAnimHandler::Laugh);
    EXPECT_TRUE(InState(AvatarAnimHandler::Hello));
    // The first state starts immediately and does not count as queued; only the second one waits.
    EXPECT_EQ(anim().queue.size(), 1u);
    Run(1.0);
    EXPECT_TRUE(InState(AvatarAnimHandler::Hello)); // not cut short
    ASSERT_TRUE(RunUntil([&] { return InState(AvatarAnimHandler::Laugh); }, 2));
    // A state leaves the queue when it starts, so an empty queue does not mean that the avatar is
    // free; the flag tells that.
    EXPECT_TRUE(anim().playing);
    EXPECT_TRUE(anim().queue.empty());
    ASSERT_TRUE(RunUntil([&] { return InState(AvatarAnimHandler::Idle); }, 3));
    // Idle can be reached slightly before the handler has dealt with the end of the last state, so
    // the flag is read a few frames later.
    Run(0.2);
    EXPECT_FALSE(anim().playing);
}

TEST_F(AvatarAnimHandlerTest, NothingIsQueuedWhileFloatingAndLandingPlaysDrop) {
    anim().StartFloating();
    EXPECT_TRUE(anim().IsFloating);
    EXPECT_TRUE(animator().GetBool(AvatarAnimHandler::DraggedParameter));
    Run(0.1);
    EXPECT_TRUE(InState(AvatarAnimHandler::Drag));
    anim().PlayAnimation(AvatarAnimHandler::Hello);
    // The request is dropped, not kept for later: after landing the queue is still empty.
    EXPECT_TRUE(anim().queue.empty());
    Run(0.1);
    EXPECT_TRUE(InState(AvatarAnimHandler::Drag));

    anim().StopFloating();
    EXPECT_FALSE(anim().IsFloating);
    EXPECT_FALSE(animator().GetBool(AvatarAnimHandler::DraggedParameter));
    // No frame has run since StopFloating, so the landing state is entered directly and not by way
    // of the queue.
    EXPECT_TRUE(InState(AvatarAnimHandler::Drop));
    EXPECT_TRUE(anim().queue.empty());
}

// A tickle cuts "Coucou" short; when the animator then reports leaving "Coucou", that old play must not
// end the tickle's queue: a state asked for during the laugh still waits for its end.
TEST_F(AvatarAnimHandlerTest, AnInterruptedPlayDoesNotEndTheQueueThatReplacedIt) {
    anim().PlayAnimation(AvatarAnimHandler::Hello);
    Run(0.3);
    anim().Tickle();
    Run(0.1); // "Coucou" left
    EXPECT_TRUE(InState(AvatarAnimHandler::Laugh));
    EXPECT_TRUE(anim().playing);
    // If the late report about "Coucou" had cleared the playing flag, this state would start right
    // away and the laugh would be gone at the next check.
    anim().PlayAnimation(AvatarAnimHandler::Yummy);
    Run(0.3);
    EXPECT_TRUE(InState(AvatarAnimHandler::Laugh));
    ASSERT_TRUE(RunUntil([&] { return InState(AvatarAnimHandler::Yummy); }, 2));
}

TEST_F(AvatarAnimHandlerTest, EightSecondsInIdleMakeItBored) {
    // Settle has already spent 0.3 s in Idle, so this check comes at about 6.8 s. The 1.2 s
    // allowed next puts the limit for boredom at about 8 s.
    Run(6.5);
    EXPECT_TRUE(InState(AvatarAnimHandler::Idle));
    ASSERT_TRUE(RunUntil([&] { return InState(AvatarAnimHandler::Bored); }, 1.2));
    ASSERT_TRUE(RunUntil([&] { return InState(AvatarAnimHandler::Idle); }, 4));
}

TEST_F(AvatarAnimHandlerTest, NoBoredomWhenSwitchedOffOrWhileFloating) {
    anim().boredAfterDelay = false;
    Run(9);
    EXPECT_TRUE(InState(AvatarAnimHandler::Idle));
    anim().boredAfterDelay = true;
    anim().StartFloating();
    Run(9);
    // Exactly zero, not merely below the limit: time spent floating must not count towards boredom
    // once the avatar lands.
    EXPECT_EQ(anim().boredProgress, 0);
    EXPECT_TRUE(InState(AvatarAnimHandler::Drag));
}

TEST_F(AvatarAnimHandlerTest, AVoiceLineComesAfterItsDelay) {
    const auto line = Clip("bonjour");
    anim().PlayAnimationWithSound(AvatarAnimHandler::Hello, line, 0.5f);
    EXPECT_TRUE(InState(AvatarAnimHandler::Hello));
    // 0.4 s is before the 0.5 s delay and the next 0.2 s end at 0.6 s, so the line must start
    // between the two checks.
    Run(0.4);
    EXPECT_NE(Said(), line.get());
    Run(0.2);
    EXPECT_EQ(Said(), line.get());
}

TEST_F(AvatarAnimHandlerTest, CheersOnlyFromIdle) {
    anim().cheerSoundsCollection =
        std::make_shared<CheerSoundsCollection>(CheerSoundsCollection{{Clip("youpi")}});
    anim().PlayAnimation(AvatarAnimHandler::Hello);
    anim().PlayCheerAnimation();
    // A cheer asked for during another state is refused, not queued, so it will not turn up after
    // "Coucou".
    EXPECT_TRUE(anim().queue.empty());
    ASSERT_TRUE(RunUntil([&] { return InState(AvatarAnimHandler::Idle); }, 3));
    Run(0.2);
    anim().PlayCheerAnimation();
    EXPECT_TRUE(InState(AvatarAnimHandler::Cheer));
    Run(0.3);
    ASSERT_NE(Said(), nullptr);
    EXPECT_EQ(Said()->name(), "youpi");
}

TEST_F(AvatarAnimHandlerTest, WinCheersWithAPraiseAndLoseSaysADisappointedLine) {
    const auto praise = Clip("bravo"), sorry = Clip("zut");
    // Both callbacks refer to the local clips, so they may be called only while this test body is
    // running.
    anim().goodMessages = [&] { return praise; };
    anim().badMessages = [&] { return sorry; };
    anim().PlayWinAnimation();
    // Either cheer is accepted, so the test does not depend on which one is picked.
    EXPECT_TRUE(InState(AvatarAnimHandler::Cheer) || InState(AvatarAnimHandler::Cheer2));
    Run(0.3);
    EXPECT_EQ(Said(), praise.get());
    ASSERT_TRUE(RunUntil([&] { return InState(AvatarAnimHandler::Idle); }, 3));
    Run(0.2);
    anim().PlayLoseAnimation();
    EXPECT_TRUE(InState(AvatarAnimHandler::Talk));
    Run(0.3);
    EXPECT_EQ(Said(), sorry.get());
}

} // namespace
} // namespace Quillane
