/*
 * Turns the text of a journey into steps, collecting errors instead of stopping at the first.
 * Parse cuts the text into lines, ParseLine finds the verb in the Verbs table, and that verb's
 * function reads the remaining words from the JourneyLine into the step. A fault in a line is
 * thrown as a JourneySyntaxError, which Parse turns into one entry for that line before going on
 * to the next.
 */
#include "journey/JourneyParser.h"

#include "journey/JourneyLine.h"
#include "journey/JourneySyntaxError.h"
#include "journey/KeyNames.h"

#include <algorithm>
#include <array>
#include <map>

namespace Quillane {

namespace {

// read gets the line with the verb already taken; usage appears only in error messages.
struct Verb {
    std::string_view name;
    std::string_view usage;
    void (*read)(JourneyLine&, JourneyStep&);
};

// "scene NAME" or "text TEXT" after wait until and expect.
void ReadSceneOrText(JourneyLine& line, JourneyStep& step, EJourneyAction scene, EJourneyAction text,
                     std::string_view verb) {
    if (line.TakeKeyword("scene")) {
        step.action = scene;
        step.text = line.Take("the scene's name");
    } else if (line.TakeKeyword("text")) {
        step.action = text;
        step.text = line.Take("the text");
    } else {
        throw JourneySyntaxError(std::string(verb) + " is followed by scene or text" +
                                 (verb == "expect" ? ", or is expect inventory" : ", or shown"));
    }
}

void ReadWait(JourneyLine& line, JourneyStep& step) {
    // Without until, the next word has to be a frame count; wait 30 plays half a second.
    if (!line.TakeKeyword("until")) {
        step.action = EJourneyAction::Wait;
        step.frames = line.TakeFrames("the frames to wait");
        return;
    }
    if (line.TakeKeyword("shown")) {
        step.action = EJourneyAction::WaitUntilShown;
        step.text = line.Take("what is shown, a name or a whole text");
    } else {
        ReadSceneOrText(line, step, EJourneyAction::WaitUntilScene, EJourneyAction::WaitUntilText,
                        "wait until");
    }
    // The time-out is optional: 600 frames by default, or ten seconds at 60 frames a second.
    step.frames =
        line.TakeFramesAfter("within", "the frames of the time-out", JourneyParser::DefaultTimeoutFrames);
}

void ReadTap(JourneyLine& line, JourneyStep& step) {
    step.action = EJourneyAction::Tap;
    step.from = line.TakeTarget("what to tap");
}

void ReadDrag(JourneyLine& line, JourneyStep& step) {
    step.action = EJourneyAction::Drag;
    step.from = line.TakeTarget("what to drag");
    line.Require("to");
    step.to = line.TakeTarget("where to drag it");
    step.frames = line.TakeFramesAfter("over", "the frames of the drag", JourneyParser::DefaultDragFrames);
}

void ReadType(JourneyLine& line, JourneyStep& step) {
    step.action = EJourneyAction::Type;
    step.text = line.Take("the text to type");
}

void ReadPress(JourneyLine& line, JourneyStep& step) {
    step.action = EJourneyAction::Press;
    const std::string name = line.Take("the key");
    const auto key = KeyFromName(name);
    if (!key) throw JourneySyntaxError("no key is named \"" + name + "\"; keys: " + KeyNamesList());
    step.key = *key;
}

void ReadExpect(JourneyLine& line, JourneyStep& step) {
    if (line.TakeKeyword("inventory")) {
        step.action = EJourneyAction::ExpectInventory;
        return;
    }
    ReadSceneOrText(line, step, EJourneyAction::ExpectScene, EJourneyAction::ExpectText, "expect");
}

void ReadScreenshot(JourneyLine& line, JourneyStep& step) {
    step.action = EJourneyAction::Screenshot;
    step.text = line.Take("the screenshot's name");
    // A file name in the screenshot folder, never a path out of it.
    const bool plain = std::all_of(step.text.begin(), step.text.end(), [](char c) {
        // Slash and backslash are not in the set, and the test below refuses a leading dot, so a
        // name such as .. cannot pass.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_' || c == '.';
    });
    if (!plain || step.text.front() == '.')
        throw JourneySyntaxError(
            "a screenshot's name is made of letters, digits, - _ and . (not first), not \"" + step.text +
            "\"");
}

void ReadOpen(JourneyLine& line, JourneyStep& step) {
    line.Require("level");
    step.action = EJourneyAction::OpenLevel;
    // The TYPE:ID form is not checked here; an unknown level fails when the runner plays the step.
    step.text = line.Take("the level, TYPE:ID");
}

// A new step needs a read function, a row here and a higher count; an action new to the runner
// also needs a case in JourneyRunner::Play.
constexpr std::array<Verb, 8> Verbs{{
    {"wait",
     "wait 30, wait until scene Home within 600, wait until text \"Bonjour\", wait until shown \"Fruit 1\"",
     &ReadWait},
    {"tap", "tap \"Je démarre\", tap SignInButton, tap 640,400", &ReadTap},
    {"drag", "drag \"d\" to 640,150 over 20", &ReadDrag},
    {"type", "type \"famille@example.fr\"", &ReadType},
    {"press", "press Enter", &ReadPress},
    {"expect", "expect scene Home, expect text \"Bienvenue\", expect inventory", &ReadExpect},
    {"screenshot", "screenshot welcome", &ReadScreenshot},
    {"open", "open level Hangman:9", &ReadOpen},
}};

std::string VerbNames() {
    std::string names;
    for (const Verb& verb : Verbs)
        names += (names.empty() ? "" : ", ") + std::string(verb.name);
    return names;
}

} // namespace

std::optional<JourneyStep> JourneyParser::ParseLine(std::string_view text, int number) {
    JourneyLine line(text);
    if (line.empty()) return std::nullopt;
    JourneyStep step;
    step.line = number;
    step.source = line.source();
    // TakeKeyword moves past the verb when it matches, so the search itself leaves the line at the
    // verb's first argument. After no match the word is still there for the message.
    const auto verb =
        std::find_if(Verbs.begin(), Verbs.end(), [&](const Verb& v) { return line.TakeKeyword(v.name); });
    if (verb == Verbs.end())
        throw JourneySyntaxError("unknown step \"" + line.Take("the step") + "\"; steps: " + VerbNames());
    // A line such as wait 0 is reported with its fault followed by the examples for wait; an
    // unclosed quote or an unknown verb is thrown outside this block and comes without examples.
    try {
        verb->read(line, step);
        line.End();
    } catch (const JourneySyntaxError& error) {
        throw JourneySyntaxError(std::string(error.what()) + " (as in: " + std::string(verb->usage) + ")");
    }
    return step;
}

JourneyScript JourneyParser::Parse(std::string_view text) {
    JourneyScript script;
    std::map<std::string, int> screenshots; // name -> line that takes it
    int number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        // On the last line find returns npos, which min brings down to the text's size; start then
        // becomes size + 1 and ends the loop. A final newline only adds a blank line, which gives
        // no step.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        ++number;
        try {
            if (auto step = ParseLine(text.substr(start, end - start), number)) {
                if (step->action == EJourneyAction::Screenshot) {
                    // emplace keeps the first entry, so a repeated name is reported with the line
                    // that took it first. Both would write to the same file.
                    const auto [taken, fresh] = screenshots.emplace(step->text, number);
                    if (!fresh)
                        throw JourneySyntaxError("screenshot \"" + step->text +
                                                 "\" is already taken at line " +
                                                 std::to_string(taken->second));
                }
                script.steps.push_back(std::move(*step));
            }
        } catch (const JourneySyntaxError& error) {
            script.errors.push_back({number, error.what()});
        }
        start = end + 1;
    }
    // A file of blanks and comments would otherwise pass without testing anything; 0 stands for no
    // particular line.
    if (script.steps.empty() && script.errors.empty())
        script.errors.push_back({0, "the journey has no steps"});
    return script;
}

} // namespace Quillane
