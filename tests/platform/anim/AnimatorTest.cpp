/*
 * Drives an Animator through small JSON state machines and checks events, end of clip,
 * transitions, notifications and cross-fades. Most tests add clips to the rig, set a controller,
 * then alternate parameter changes or Play calls with Advance, since transitions and notifications
 * take effect in a step and not in the call that caused them. Log captures show that a fault met
 * on every pass or call is reported once. The last test goes through the engine's frame loop
 * instead of calling Advance.
 */
#include <functional>

#include <gtest/gtest.h>

#include "AnimRig.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Time.h"

namespace Quillane {
namespace {

using Testing::AnimRig;

// One state per clip, "Idle" the default.
std::string OneState(const std::string& clip) {
    // The state is called "Idle" whatever the clip, so tests play "Idle" even when the clip is
    // "Gift". The clip name is pasted in unescaped and must not contain quotes or backslashes.
    return R"({"defaultState": "Idle", "states": [{"name": "Idle", "clip": ")" + clip + R"("}]})";
}

// Gives the literals the type of EventLog::marks, so that EXPECT_EQ can compare the two lists and
// print them.
std::vector<std::string> Marks(std::initializer_list<const char*> marks) {
    return {marks.begin(), marks.end()};
}

struct PassCase {
    bool loop;
    // Seconds per step. It should divide 2 evenly: the step count is truncated and Run spreads the
    // two seconds over it, so 0.3 would give six steps of a third of a second.
    float step;
};

class EventPasses : public testing::TestWithParam<PassCase> {};

// Events at the start, the middle and the end of a one-second clip, played for two seconds.
TEST_P(EventPasses, FireOncePerPassIncludingTheStartAndTheEnd) {
    const PassCase c = GetParam();
    AnimRig rig;
    rig.AddClip("Wave", std::string(R"({"duration": 1, "loop": )") + (c.loop ? "true" : "false") +
                            R"(, "events": [{"time": 0, "functionName": "Mark", "stringParameter": "start"},
                                  {"time": 0.5, "functionName": "Mark", "stringParameter": "mid"},
                                  {"time": 1, "functionName": "Mark", "stringParameter": "end"}]})");
    rig.UseController(OneState("Wave"));
    EXPECT_TRUE(rig.log.marks.empty()) << "nothing fires inside SetController";
    rig.Run(2, static_cast<int>(2 / c.step));
    // Two seconds hold two whole passes and the first instant of a third, hence three "start"
    // marks but two of "mid" and "end".
    if (c.loop) {
        // At 1 s and 2 s a pass ends and the next begins: both events fire.
        EXPECT_EQ(rig.log.marks, Marks({"start", "mid", "end", "start", "mid", "end", "start"}));
    } else {
        // Played once and then held: the second after the end adds no further marks.
        EXPECT_EQ(rig.log.marks, Marks({"start", "mid", "end"}));
    }
}

// A step of 2 is the hard case: one Advance crosses two whole passes and must still fire all seven
// marks in order.
INSTANTIATE_TEST_SUITE_P(Steps, EventPasses,
                         testing::Values(PassCase{true, 0.25f}, PassCase{true, 0.5f}, PassCase{true, 1},
                                         PassCase{true, 2}, PassCase{false, 0.25f}, PassCase{false, 2}));

TEST(Animator, AnEventNobodyTakesIsLoggedOnceAndPlayGoesOn) {
    AnimRig rig;
    rig.AddClip("Wave",
                R"({"duration": 1, "loop": true, "events": [{"time": 0.5, "functionName": "Nobody"}]})");
    LogCapture capture;
    rig.UseController(OneState("Wave"));
    // Three passes in steps of 0.25 s, so the event comes up three times, at 0.5, 1.5 and 2.5 s.
    rig.Run(3, 12);
    int lines = 0;
    // Counts just the lines that name the function, so unrelated log output cannot upset the
    // result.
    for (const std::string& line : capture.lines())
        lines += line.find("'Nobody'") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
    // Normalised time counts whole passes of a looping clip and does not wrap: 3 s of a one-second
    // clip is 3.
    EXPECT_FLOAT_EQ(rig.animator.GetCurrentStateInfo().normalizedTime, 3);
}

// The clip moves x from 0 to 10 in one second, so x is ten times the position within the pass.
struct EndCase {
    bool loop;
    float time;
    float x;
    float normalized;
};

class ClipEnd : public testing::TestWithParam<EndCase> {};

TEST_P(ClipEnd, LoopingWrapsAndNonLoopingHoldsItsLastPose) {
    const EndCase c = GetParam();
    AnimRig rig;
    GameObject& arm = rig.Child("Body/Arm");
    // No duration is given: the last key, at 1 s, sets the length.
    rig.AddClip("Move", std::string(R"({"loop": )") + (c.loop ? "true" : "false") +
                            R"(, "curves": [{"path": "Body/Arm", "property": "localPosition.x",
                                  "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 10}]}]})");
    rig.UseController(OneState("Move"));
    rig.Run(c.time, 4);
    EXPECT_NEAR(arm.transform().localPosition().x, c.x, 1e-4f);
    EXPECT_NEAR(rig.animator.GetCurrentStateInfo().normalizedTime, c.normalized, 1e-5f);
}

// At 1.25 s the looping clip is a quarter into its second pass, with x at 2.5 and normalised time
// 1.25; the other one is held at x 10 and time 1.
INSTANTIATE_TEST_SUITE_P(Ends, ClipEnd,
                         testing::Values(EndCase{true, 0.5f, 5, 0.5f}, EndCase{true, 1.25f, 2.5f, 1.25f},
                                         EndCase{false, 0.5f, 5, 0.5f}, EndCase{false, 1.25f, 10, 1},
                                         EndCase{false, 5, 10, 1}));

// Idle and Jump, each way on the trigger "jump".
constexpr const char* TriggerMachine = R"({
    "defaultState": "Idle",
    "parameters": [{"name": "jump", "type": "trigger"}],
    "states": [{"name": "Idle", "clip": "Loop"}, {"name": "Jump", "clip": "Loop"}],
    "transitions": [
        {"from": "Idle", "to": "Jump", "conditions": [{"parameter": "jump", "mode": "if"}]},
        {"from": "Jump", "to": "Idle", "conditions": [{"parameter": "jump", "mode": "if"}]}]})";

// Both transitions wait on the same trigger, so one left set after the first would send the
// machine straight back to Idle. The run of ten more steps would show that.
TEST(Animator, ATriggerIsConsumedByTheTransitionItFires) {
    AnimRig rig;
    rig.AddClip("Loop", R"({"duration": 1, "loop": true})");
    rig.UseController(TriggerMachine);
    rig.animator.SetTrigger("jump");
    rig.animator.Advance(0.1f);
    EXPECT_TRUE(rig.animator.IsInState("Jump"));
    rig.Run(1, 10);
    EXPECT_TRUE(rig.animator.IsInState("Jump")) << "the trigger went back to Idle";

    rig.animator.SetTrigger("jump");
    // Parameters are tested in Advance, so a trigger withdrawn before the next step has no effect.
    rig.animator.ResetTrigger("jump");
    rig.animator.Advance(0.1f);
    EXPECT_TRUE(rig.animator.IsInState("Jump")) << "a reset trigger fired";

    rig.animator.SetTrigger("jump");
    rig.animator.Advance(0.1f);
    EXPECT_TRUE(rig.animator.IsInState("Idle"));
}

// Goes round Idle, Drag, Drop and Idle again. Two transitions follow the bool, one for each value,
// and the last depends on time alone.
TEST(Animator, BoolsDriveTransitionsBothWaysAndExitTimeWaits) {
    AnimRig rig;
    rig.AddClip("Loop", R"({"duration": 1, "loop": true})");
    rig.AddClip("Land", R"({"duration": 0.5})");
    rig.UseController(R"({
        "defaultState": "Idle",
        "parameters": [{"name": "dragged", "type": "bool"}],
        "states": [{"name": "Idle", "clip": "Loop"}, {"name": "Drag", "clip": "Loop"}, {"name": "Drop", "clip": "Land"}],
        "transitions": [
            {"from": "Idle", "to": "Drag", "conditions": [{"parameter": "dragged", "mode": "if"}]},
            {"from": "Drag", "to": "Drop", "conditions": [{"parameter": "dragged", "mode": "ifNot"}]},
            {"from": "Drop", "to": "Idle", "hasExitTime": true, "exitTime": 1}]})");
    rig.animator.Advance(0.1f);
    EXPECT_TRUE(rig.animator.IsInState("Idle"));
    rig.animator.SetBool("dragged", true);
    EXPECT_TRUE(rig.animator.GetBool("dragged"));
    rig.Run(1, 5);
    EXPECT_TRUE(rig.animator.IsInState("Drag")) << "a bool is not consumed: Drag stays";
    rig.animator.SetBool("dragged", false);
    rig.animator.Advance(0.1f);
    EXPECT_TRUE(rig.animator.IsInState("Drop"));
    // The step that entered Drop does not count towards it: after 0.4 s of its 0.5 s clip the
    // state is at 0.8, short of the exit time of 1. The next 0.1 s completes it.
    rig.animator.Advance(0.4f);
    EXPECT_TRUE(rig.animator.IsInState("Drop")) << "left before its exit time";
    rig.animator.Advance(0.1f);
    EXPECT_TRUE(rig.animator.IsInState("Idle"));
}

// One comparison of the parameter, set to value, with the threshold; taken says whether the
// machine must move from A to B.
struct ConditionCase {
    const char* type;
    const char* mode;
    float threshold;
    float value;
    bool taken;
};

class Conditions : public testing::TestWithParam<ConditionCase> {};

TEST_P(Conditions, CompareIntsAndFloats) {
    const ConditionCase c = GetParam();
    AnimRig rig;
    rig.AddClip("Loop", R"({"duration": 1, "loop": true})");
    // The type, mode and threshold of the case are spliced into the JSON; to_string writes a
    // threshold of 0.5 as 0.500000, which is a valid JSON number.
    rig.UseController(std::string(R"({"defaultState": "A", "parameters": [{"name": "p", "type": ")") +
                      c.type +
                      R"("}], "states": [{"name": "A", "clip": "Loop"}, {"name": "B", "clip": "Loop"}],
                        "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "p", "mode": ")" +
                      c.mode + R"(", "threshold": )" + std::to_string(c.threshold) + "}]}]}");
    // The setter has to match the declared type of the parameter.
    if (std::string(c.type) == "int")
        rig.animator.SetInteger("p", static_cast<int>(c.value));
    else
        rig.animator.SetFloat("p", c.value);
    rig.animator.Advance(0.1f);
    EXPECT_EQ(rig.animator.IsInState("B"), c.taken) << c.type << " " << c.mode << " " << c.threshold;
}

// The cases where value equals threshold fix the boundary: "greater" and "less" are both strict,
// so 2 against 2 passes neither.
INSTANTIATE_TEST_SUITE_P(
    Modes, Conditions,
    testing::Values(ConditionCase{"int", "greater", 2, 3, true}, ConditionCase{"int", "greater", 2, 2, false},
                    ConditionCase{"int", "less", 2, 1, true}, ConditionCase{"int", "less", 2, 2, false},
                    ConditionCase{"int", "equals", 2, 2, true}, ConditionCase{"int", "equals", 2, 3, false},
                    ConditionCase{"int", "notEqual", 2, 3, true},
                    ConditionCase{"int", "notEqual", 2, 2, false},
                    ConditionCase{"float", "greater", 0.5f, 0.75f, true},
                    ConditionCase{"float", "less", 0.5f, 0.75f, false}));

TEST(Animator, AConditionlessTransitionWaitsForTheEndInsteadOfFiringEveryFrame) {
    AnimRig rig;
    rig.AddClip("One", R"({"duration": 1})");
    // Opened before the controller is set, because the warning about the transition is logged then
    // and not during play.
    LogCapture capture;
    rig.UseController(
        R"({"defaultState": "A", "states": [{"name": "A", "clip": "One"}, {"name": "B", "clip": "One"}],
        "transitions": [{"from": "A", "to": "B"}, {"from": "B", "to": "A"}]})");
    EXPECT_TRUE(capture.Contains("has no condition"));
    // Three steps of 0.25 s leave A at 0.75, where a transition fired on every frame would already
    // have left it. The next step reaches the end, and B, just entered, must not bounce back in
    // that same step.
    rig.Run(0.75f, 3);
    EXPECT_TRUE(rig.animator.IsInState("A"));
    rig.animator.Advance(0.25f);
    EXPECT_TRUE(rig.animator.IsInState("B"));
}

TEST(Animator, FinishAndExitAreReportedAfterThePoseNeverInsidePlay) {
    AnimRig rig;
    rig.AddClip("Short", R"({"duration": 1})");
    rig.AddClip("Loop", R"({"duration": 1, "loop": true})");
    // The transition has hasExitTime but no exitTime and is taken at the end of the clip. Rire has
    // no transition, so it is entered through Play alone.
    rig.UseController(R"({"defaultState": "Coucou",
        "states": [{"name": "Coucou", "clip": "Short"}, {"name": "Idle", "clip": "Loop"}, {"name": "Rire", "clip": "Short"}],
        "transitions": [{"from": "Coucou", "to": "Idle", "hasExitTime": true}]})");
    std::vector<std::string> finished, exited;
    rig.animator.onStateFinished.Subscribe([&](const std::string& state) { finished.push_back(state); });
    rig.animator.onStateExit.Subscribe([&](const std::string& state) { exited.push_back(state); });

    rig.Run(0.75f, 3);
    EXPECT_TRUE(finished.empty());
    // One step reaches the end of the clip, so it both finishes Coucou and leaves it for Idle:
    // both lists fill in the same Advance.
    rig.animator.Advance(0.25f);
    EXPECT_EQ(finished, Marks({"Coucou"}));
    EXPECT_EQ(exited, Marks({"Coucou"}));
    EXPECT_TRUE(rig.animator.IsInState("Idle"));

    rig.Run(3, 3);
    EXPECT_EQ(finished.size(), 1u) << "a looping state never finishes";
    // Leaves Idle at once, but the exit is held back until the next Advance, so a caller's
    // handlers do not run in the middle of its Play call.
    rig.animator.Play("Rire");
    EXPECT_EQ(exited.size(), 1u) << "raised inside Play";
    rig.animator.Advance(0.1f);
    EXPECT_EQ(exited, Marks({"Coucou", "Idle"}));
}

// The machine has no transitions, so the handler alone moves it on. It calls Play from inside
// Advance, and the state it picks must still be current when that step returns.
TEST(Animator, AnExitHandlerMayPlayTheNextState) {
    AnimRig rig;
    rig.AddClip("Short", R"({"duration": 0.5})");
    rig.UseController(R"({"defaultState": "Idle",
        "states": [{"name": "Idle", "clip": "Short"}, {"name": "Bravo", "clip": "Short"}, {"name": "Miam", "clip": "Short"}]})");
    std::vector<std::string> queue{"Bravo", "Miam"};
    rig.animator.onStateFinished.Subscribe([&](const std::string&) {
        if (queue.empty()) return;
        rig.animator.Play(queue.front());
        // Erased after Play, which was handed a reference to this element.
        queue.erase(queue.begin());
    });
    // A single step ends Idle, whose clip does not loop, and the handler puts Bravo in its place.
    rig.Run(0.5f, 1);
    EXPECT_TRUE(rig.animator.IsInState("Bravo"));
    rig.Run(0.5f, 1);
    EXPECT_TRUE(rig.animator.IsInState("Miam"));
}

// Idle loops; Coucou and Rire go back to Idle at their end.
constexpr const char* QueueMachine = R"({"defaultState": "Idle",
    "states": [{"name": "Idle", "clip": "Loop"}, {"name": "Coucou", "clip": "Short"}, {"name": "Rire", "clip": "Short"}],
    "transitions": [{"from": "Coucou", "to": "Idle", "hasExitTime": true},
                    {"from": "Rire", "to": "Idle", "hasExitTime": true}]})";

TEST(Animator, ExitNotificationsChainAQueueOfStates) {
    AnimRig rig;
    rig.AddClip("Loop", R"({"duration": 1, "loop": true})");
    rig.AddClip("Short", R"({"duration": 0.5})");
    rig.UseController(QueueMachine);
    std::vector<std::string> queue{"Coucou", "Rire"}, played;
    // A std::function, and not a plain auto lambda, because the body passes itself on as the
    // callback for the next state.
    std::function<void()> next = [&] {
        if (queue.empty()) return;
        // A copy, since the erase below removes the element it came from.
        const std::string state = queue.front();
        queue.erase(queue.begin());
        // Play comes before NotifyOnExit so that the notification belongs to the play just
        // started.
        rig.animator.Play(state);
        played.push_back(state);
        rig.animator.NotifyOnExit(state, next);
    };
    next();
    // Coucou ends in this step and its transition leads to Idle, but the callback then plays Rire,
    // which must win.
    rig.animator.Advance(0.5f);
    EXPECT_TRUE(rig.animator.IsInState("Rire"));
    // When Rire ends the callback finds the queue empty and plays nothing, so the machine stays in
    // Idle.
    rig.Run(0.5f, 2);
    EXPECT_TRUE(rig.animator.IsInState("Idle"));
    EXPECT_EQ(played, Marks({"Coucou", "Rire"}));
}

// A notification is tied to one play of a state and not to its name alone: a restart, a later
// replay and a state not yet playing are tried in turn.
TEST(Animator, AnExitNotificationWaitsForThePlayItWasGivenAndFiresOnce) {
    AnimRig rig;
    rig.AddClip("Loop", R"({"duration": 1, "loop": true})");
    rig.AddClip("Short", R"({"duration": 0.5})");
    rig.UseController(QueueMachine);
    int calls = 0;
    rig.animator.Play("Coucou");
    rig.animator.Advance(0.25f);
    rig.animator.Play("Coucou"); // the first play is left: reported at the next step
    rig.animator.NotifyOnExit("Coucou", [&] { ++calls; });
    // This step reports the exit of the first play, while the second has reached just 0.25 s of
    // 0.5 s. The callback must ignore the former although the state name is the same.
    rig.animator.Advance(0.25f);
    EXPECT_EQ(calls, 0) << "called for the play that was restarted";
    rig.animator.Advance(0.25f);
    EXPECT_EQ(calls, 1);
    // A further play of Coucou runs to its end without a call, because the notification was used
    // up by the one before.
    rig.animator.Play("Coucou");
    rig.Run(1, 2);
    EXPECT_EQ(calls, 1);

    rig.animator.NotifyOnExit("Rire", [&] { ++calls; }); // not playing: waits for its next play
    rig.Run(1, 2);
    EXPECT_EQ(calls, 1);
    rig.animator.Play("Rire");
    rig.Run(1, 2);
    EXPECT_EQ(calls, 2);
}

TEST(Animator, PlayRestartsFromTheStartAndJumpToEndIsSilent) {
    AnimRig rig;
    // Two seconds long by its last key, with the scale rising from 1 to 3, so the scale shows the
    // position: 2 means halfway.
    rig.AddClip("Gift", R"({"curves": [{"path": "", "property": "localScale.x",
                              "keys": [{"time": 0, "value": 1}, {"time": 2, "value": 3}]}],
                          "events": [{"time": 0, "functionName": "Mark", "stringParameter": "open"},
                                     {"time": 2, "functionName": "Mark", "stringParameter": "opened"}]})");
    rig.UseController(OneState("Gift"));
    std::vector<std::string> finished;
    rig.animator.onStateFinished.Subscribe([&](const std::string& state) { finished.push_back(state); });
    rig.animator.Advance(1);
    EXPECT_FLOAT_EQ(rig.root.transform().localScale().x, 2);

    rig.animator.Play("Idle");
    EXPECT_FLOAT_EQ(rig.root.transform().localScale().x, 1) << "the start pose is written at once";
    EXPECT_FLOAT_EQ(rig.animator.GetCurrentStateInfo().normalizedTime, 0);
    // Playing again from the start passes the event at time 0 once more, hence the second "open".
    rig.animator.Advance(0.1f);
    EXPECT_EQ(rig.log.marks, Marks({"open", "open"}));

    rig.animator.JumpToEnd("Idle");
    EXPECT_FLOAT_EQ(rig.root.transform().localScale().x, 3);
    EXPECT_FLOAT_EQ(rig.animator.GetCurrentStateInfo().normalizedTime, 1);
    // Gives anything the jump might have queued a chance to appear: neither "opened" nor a finish
    // notification may follow.
    rig.animator.Advance(0.1f);
    EXPECT_EQ(rig.log.marks, Marks({"open", "open"})) << "a jump fires the events it skips";
    EXPECT_TRUE(finished.empty());

    // The second argument is a fraction of the clip, not seconds: 0.5 lands at 1 s, where the
    // scale is 2. Half a second would give 1.5.
    rig.animator.Play("Idle", 0.5f);
    EXPECT_FLOAT_EQ(rig.root.transform().localScale().x, 2);
}

TEST(Animator, PlayingAnUnknownStateIsLoggedAndChangesNothing) {
    AnimRig rig;
    rig.AddClip("Loop", R"({"duration": 1, "loop": true})");
    rig.UseController(OneState("Loop"));
    LogCapture capture;
    // The log line is the sign of failure here; the current state keeps playing.
    rig.animator.Play("Nowhere");
    EXPECT_TRUE(capture.Contains("no state 'Nowhere'"));
    EXPECT_TRUE(rig.animator.IsInState("Idle"));
}

TEST(Animator, ACrossFadeBlendsThePosesAndLeavesTheOldStateAtItsEnd) {
    AnimRig rig;
    // Each clip holds a constant x, 0 here and 10 in the other, so during the fade x is ten times
    // the weight of Right.
    rig.AddClip("Left",
                R"({"duration": 1, "loop": true, "curves": [{"path": "", "property": "localPosition.x",
                              "keys": [{"time": 0, "value": 0}]}]})");
    rig.AddClip("Right",
                R"({"duration": 1, "loop": true, "curves": [{"path": "", "property": "localPosition.x",
                               "keys": [{"time": 0, "value": 10}]}]})");
    rig.UseController(R"({"defaultState": "Left", "parameters": [{"name": "go", "type": "trigger"}],
        "states": [{"name": "Left", "clip": "Left"}, {"name": "Right", "clip": "Right"}],
        "transitions": [{"from": "Left", "to": "Right", "duration": 1, "conditions": [{"parameter": "go"}]}]})");
    std::vector<std::string> exited;
    rig.animator.onStateExit.Subscribe([&](const std::string& state) { exited.push_back(state); });
    rig.animator.SetTrigger("go");
    // A step of no length takes the transition without moving the fade, so the steps after it
    // measure the fade from its very start.
    rig.animator.Advance(0);
    EXPECT_TRUE(rig.animator.IsInTransition());
    rig.animator.Advance(0.5f);
    // Half of the fade: 0 × 0.5 + 10 × 0.5 = 5. Until it is over Left remains the current state,
    // Right is the next one, and no exit is reported.
    EXPECT_NEAR(rig.root.transform().localPosition().x, 5, 1e-4f);
    EXPECT_TRUE(rig.animator.IsInState("Left"));
    EXPECT_EQ(rig.animator.GetNextStateInfo().name, "Right");
    EXPECT_TRUE(exited.empty());
    // Completes the fade: Right becomes current with its full pose, and the exit of Left is
    // reported now.
    rig.animator.Advance(0.5f);
    EXPECT_FALSE(rig.animator.IsInTransition());
    EXPECT_TRUE(rig.animator.IsInState("Right"));
    EXPECT_FLOAT_EQ(rig.root.transform().localPosition().x, 10);
    EXPECT_EQ(exited, Marks({"Left"}));
}

TEST(Animator, AClipNamingAMissingChildIsLoggedOnceAndTheRestPlays) {
    AnimRig rig;
    GameObject& arm = rig.Child("Body/Arm");
    // The curve without a target comes first, so the arm moves just if the animator carries on
    // past it.
    rig.AddClip("Wave", R"({"duration": 1, "loop": true, "curves": [
        {"path": "Body/Tail", "property": "localRotation", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]},
        {"path": "Body/Arm", "property": "localRotation", "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}]})");
    LogCapture capture;
    rig.UseController(OneState("Wave"));
    // Two and a half passes, which leaves the arm halfway through its turn at 45 degrees.
    rig.Run(2.5f, 10);
    EXPECT_NEAR(arm.transform().localRotation(), 45, 1e-3f);
    int lines = 0;
    for (const std::string& line : capture.lines())
        lines += line.find("Body/Tail") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

TEST(Animator, AnUnknownParameterIsLoggedOnceAndIgnored) {
    AnimRig rig;
    rig.AddClip("Loop", R"({"duration": 1, "loop": true})");
    rig.UseController(TriggerMachine);
    LogCapture capture;
    rig.animator.SetBool("tired", true);
    rig.animator.SetBool("tired", true);
    // A name declared with another type counts as a fault of its own, so it adds the second line;
    // the repeated "tired" adds none.
    rig.animator.SetBool("jump", true); // a trigger, not a bool
    EXPECT_FALSE(rig.animator.GetBool("tired"));
    EXPECT_EQ(capture.lines().size(), 2u);
    // Had the SetBool on "jump" set the trigger, this step would have moved the machine to Jump.
    rig.animator.Advance(0.1f);
    EXPECT_TRUE(rig.animator.IsInState("Idle"));
}

TEST(Animator, RunsOnTheFrameLoopWithScaledTimeAndItsSpeed) {
    AnimRig rig;
    rig.AddClip("Loop", R"({"duration": 4, "loop": true})");
    rig.UseController(OneState("Loop"));
    rig.animator.SetSpeed(2);
    Time::SetTimeScale(0.5f);
    // Each step of 1 s is halved by the time scale and doubled by the speed, so it adds 1 s of
    // clip time. The expected 2 s includes this first step.
    rig.engine.Step(1); // starts the component
    rig.engine.Step(1);
    // Times the clip's length of 4 s, the normalised time turns back into seconds.
    EXPECT_NEAR(rig.animator.GetCurrentStateInfo().normalizedTime * 4, 2, 1e-4f);
}

} // namespace
} // namespace Quillane
