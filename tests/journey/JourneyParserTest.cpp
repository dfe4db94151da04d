// The journey format: what each kind of line reads as, and what a faulty line is told.

#include "journey/JourneyParser.h"
#include "journey/JourneySyntaxError.h"

#include <gtest/gtest.h>

namespace Quillane {
namespace {

// One line and the whole step it must give. The two targets are compared by their description, and
// a target the step does not use describes itself as a pair of quotes. The frames are the length
// of a wait, the time-out of a "wait until" or the moves of a drag, and 0 for the other steps.
struct GoodLine {
    const char* line;
    EJourneyAction action;
    std::string text;
    std::string from;
    std::string to;
    int frames;
};

// GoogleTest finds this function by the type of its argument and prints a failing case as its
// journey line instead of as raw bytes.
void PrintTo(const GoodLine& c, std::ostream* os) {
    *os << c.line;
}

class JourneyGoodLine : public testing::TestWithParam<GoodLine> {};

TEST_P(JourneyGoodLine, ReadsAsItsStep) {
    const GoodLine& c = GetParam();
    // The 7 is arbitrary. It only has to come back in the step, which shows that the parser keeps
    // the number it is given.
    const auto step = JourneyParser::ParseLine(c.line, 7);
    // A line can also hold no step, so the result is checked before it is read.
    ASSERT_TRUE(step);
    EXPECT_EQ(step->line, 7);
    EXPECT_EQ(step->action, c.action);
    EXPECT_EQ(step->text, c.text);
    // The description tells a name from a point: a name is shown in quotes, a point is not.
    EXPECT_EQ(step->from.Describe(), c.from);
    EXPECT_EQ(step->to.Describe(), c.to);
    EXPECT_EQ(step->frames, c.frames);
}

using A = EJourneyAction;
// Taken from the parser, so a changed default does not break the cases that leave out "within" or
// "over".
constexpr int Timeout = JourneyParser::DefaultTimeoutFrames;
constexpr int DragFrames = JourneyParser::DefaultDragFrames;

INSTANTIATE_TEST_SUITE_P(
    Steps, JourneyGoodLine,
    testing::Values(
        GoodLine{"wait 30", A::Wait, "", "\"\"", "\"\"", 30},
        GoodLine{"  wait 1   # a comment", A::Wait, "", "\"\"", "\"\"", 1},
        GoodLine{"wait until scene Home", A::WaitUntilScene, "Home", "\"\"", "\"\"", Timeout},
        GoodLine{"wait until scene \"Level End\" within 90", A::WaitUntilScene, "Level End", "\"\"", "\"\"",
                 90},
        GoodLine{"wait until text \"Bonjour !\" within 5", A::WaitUntilText, "Bonjour !", "\"\"", "\"\"", 5},
        GoodLine{"wait until shown \"Fruit 1\" within 9", A::WaitUntilShown, "Fruit 1", "\"\"", "\"\"", 9},
        GoodLine{"tap \"Je démarre\"", A::Tap, "", "\"Je démarre\"", "\"\"", 0},
        GoodLine{"tap SignInButton", A::Tap, "", "\"SignInButton\"", "\"\"", 0},
        GoodLine{"tap 640,400", A::Tap, "", "640,400", "\"\"", 0},
        GoodLine{"tap \"640,400\"", A::Tap, "", "\"640,400\"", "\"\"", 0},
        GoodLine{"drag \"d\" to 640,150", A::Drag, "", "\"d\"", "640,150", DragFrames},
        GoodLine{"drag 10,20 to Pod over 5", A::Drag, "", "10,20", "\"Pod\"", 5},
        GoodLine{"type \"a \\\"b\\\" \\\\ c # d\"", A::Type, "a \"b\" \\ c # d", "\"\"", "\"\"", 0},
        GoodLine{"press Enter", A::Press, "", "\"\"", "\"\"", 0},
        GoodLine{"expect scene Skate", A::ExpectScene, "Skate", "\"\"", "\"\"", 0},
        GoodLine{"expect text \"C’est parti !\"", A::ExpectText, "C’est parti !", "\"\"", "\"\"", 0},
        GoodLine{"screenshot profile-2_final.v1", A::Screenshot, "profile-2_final.v1", "\"\"", "\"\"", 0},
        GoodLine{"open level Hangman:9", A::OpenLevel, "Hangman:9", "\"\"", "\"\"", 0},
        GoodLine{"expect inventory", A::ExpectInventory, "", "\"\"", "\"\"", 0}));

// The names are the journey's own, not those of KeyCode: "Enter" gives KeyCode::Return, while
// "Return" is refused among the faults below. Letters are written small, and digits mean the Alpha
// row.
TEST(JourneyParser, KeysByName) {
    EXPECT_EQ(JourneyParser::ParseLine("press Enter", 1)->key, KeyCode::Return);
    EXPECT_EQ(JourneyParser::ParseLine("press Backspace", 1)->key, KeyCode::Backspace);
    EXPECT_EQ(JourneyParser::ParseLine("press q", 1)->key, KeyCode::Q);
    EXPECT_EQ(JourneyParser::ParseLine("press 7", 1)->key, KeyCode::Alpha7);
}

// Only a part of the message is compared, so a case can fix the words that matter and leave the
// rest free to change.
struct BadLine {
    const char* line;
    const char* message; // a part of the message
};

void PrintTo(const BadLine& c, std::ostream* os) {
    *os << c.line;
}

class JourneyBadLine : public testing::TestWithParam<BadLine> {};

// The parser reports a fault by throwing. Reaching the line after the call is therefore a failure,
// and an exception of another type is not caught here, which GoogleTest reports as a failure too.
TEST_P(JourneyBadLine, IsRefusedWithAMessageThatSaysHowToWriteIt) {
    try {
        JourneyParser::ParseLine(GetParam().line, 3);
        ADD_FAILURE() << "read without an error";
    } catch (const JourneySyntaxError& error) {
        // The whole message is printed on a mismatch, since the expected part alone would not show
        // what was said instead.
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

// Frame counts run from 1 to 100000, so 0 and 100001 stand just outside either end, and the
// twenty-digit number is too big for a 64-bit integer yet gets the same refusal. Step words and
// "to" count only without quotes and in small letters, so a quoted "tap" or "to" is refused.
// Screenshot names become file names, hence no slash, no space and no dot in front.
INSTANTIATE_TEST_SUITE_P(
    Faults, JourneyBadLine,
    testing::Values(
        BadLine{"jump 3",
                "unknown step \"jump\"; steps: wait, tap, drag, type, press, expect, screenshot, open"},
        BadLine{"\"tap\" Home", "unknown step"}, BadLine{"Tap Home", "unknown step \"Tap\""},
        BadLine{"wait", "missing the frames to wait (as in: wait 30,"},
        BadLine{"wait 0", "the frames to wait is a whole number from 1 to 100000, not \"0\""},
        BadLine{"wait -5", "not \"-5\""}, BadLine{"wait 2.5", "not \"2.5\""},
        BadLine{"wait 100001", "not \"100001\""}, BadLine{"wait 99999999999999999999", "a whole number"},
        BadLine{"wait 3 frames", "unexpected \"frames\" at the end"},
        BadLine{"wait until Home", "wait until is followed by scene or text, or shown"},
        BadLine{"wait until scene", "missing the scene's name"},
        BadLine{"wait until scene Home within", "missing the frames of the time-out"},
        BadLine{"wait until scene Home in 30", "unexpected \"in\" at the end"},
        BadLine{"wait until text \"Bonjour within 30", "a quote is not closed"},
        BadLine{"tap", "missing what to tap (as in: tap \"Je démarre\""},
        BadLine{"tap \"\"", "what to tap is empty"},
        BadLine{"tap 640,", "a point is X,Y in whole pixels from the top-left, not \"640,\""},
        BadLine{"tap -3,10", "not \"-3,10\""}, BadLine{"tap A B", "unexpected \"B\""},
        BadLine{"drag \"d\"", "missing \"to\""}, BadLine{"drag \"d\" onto Pod", "\"onto\" where \"to\" goes"},
        BadLine{"drag \"d\" \"to\" Pod", "\"to\" where \"to\" goes"},
        BadLine{"drag \"d\" to Pod over 0", "the frames of the drag is a whole number"},
        BadLine{"type", "missing the text to type"}, BadLine{"type \"a\\n\"", "followed by \" or \\ only"},
        BadLine{"press", "missing the key"},
        BadLine{"press Return", "no key is named \"Return\"; keys: Enter, Tab"},
        BadLine{"press Enter Enter", "unexpected \"Enter\""},
        BadLine{"expect Home", "expect is followed by scene or text, or is expect inventory"},
        BadLine{"expect inventory now", "unexpected \"now\" at the end"},
        BadLine{"expect scene \"Home\" now", "unexpected \"now\""},
        BadLine{"screenshot", "missing the screenshot's name"},
        BadLine{"screenshot ../welcome", "a screenshot's name is made of letters, digits"},
        BadLine{"screenshot .hidden", "not \".hidden\""},
        BadLine{"screenshot \"two words\"", "not \"two words\""},
        BadLine{"open Hangman:9", "\"Hangman:9\" where \"level\" goes"},
        BadLine{"open level", "missing the level, TYPE:ID"}));

// Parse differs from ParseLine in that it does not throw: it gathers the steps and the errors of a
// whole text, each with its line counted from 1.
TEST(JourneyParser, AWholeFileGivesItsStepsWithTheirLinesOrEveryFaultyLine) {
    const JourneyScript good =
        JourneyParser::Parse("# A family\n\nwait 2\r\n   \n  tap \"Valider\" # the button\n");
    ASSERT_TRUE(good.errors.empty());
    ASSERT_EQ(good.steps.size(), 2u);
    EXPECT_EQ(good.steps[0].line, 3);
    EXPECT_EQ(good.steps[1].line, 5);
    // The kept source has lost its indentation and its comment.
    EXPECT_EQ(good.steps[1].source, "tap \"Valider\"");

    const JourneyScript bad =
        JourneyParser::Parse("wait 2\nfly away\nscreenshot a\nwait x\nscreenshot a\nscreenshot b\n");
    ASSERT_EQ(bad.errors.size(), 3u);
    EXPECT_EQ(bad.errors[0].line, 2);
    EXPECT_EQ(bad.errors[1].line, 4);
    EXPECT_EQ(bad.errors[2].line, 5);
    // The second "screenshot a" is fine as a line by itself. Only Parse, which sees the earlier
    // steps, can refuse it, and it names the line that took the name first.
    EXPECT_EQ(bad.errors[2].message, "screenshot \"a\" is already taken at line 3");

    // A text with only comments is an error rather than an empty success, so a journey that checks
    // nothing cannot pass.
    const JourneyScript empty = JourneyParser::Parse("# nothing yet\n\n");
    ASSERT_EQ(empty.errors.size(), 1u);
    EXPECT_EQ(empty.errors[0].message, "the journey has no steps");
}

} // namespace
} // namespace Quillane
